#pragma once
// Which canvas graphics draw in what order, and which one the pointer is over.
//
// Draw order: root canvases by sort order, each canvas's graphics in hierarchy order (depth
// first, an object's graphics before its children's), so later graphics are on top. Only
// active, enabled graphics count.
//
// Raycast: the topmost graphic whose rectangle holds the screen point, among those that are
// raycast targets and not below a canvas group that lets the pointer through. Only the parts of
// the canvases that hold a raycast target are walked (raycast_targets.h), so a canvas full of
// labels that never take the pointer costs nothing here.
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Canvas;
class Graphic;
class World;

// The graphics of one root canvas, back to front; or into `out` (emptied first), so a caller
// that keeps the list allocates nothing.
std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas);
void CollectGraphicsInDrawOrder(const Canvas& canvas, std::vector<Graphic*>& out);
// Every canvas graphic of the world, back to front.
std::vector<Graphic*> GraphicsInDrawOrder(const World& world);

// Raycast targets under the screen point, front to back.
std::vector<Graphic*> RaycastAll(const World& world, glm::vec2 screenPoint);
// The front one, or nullptr.
Graphic* RaycastTopmost(const World& world, glm::vec2 screenPoint);
// The same over root canvases already listed back to front (see CollectRootCanvases); walks
// the graphics in place, allocating nothing.
Graphic* RaycastTopmost(const std::vector<Canvas*>& rootCanvases, glm::vec2 screenPoint);

}  // namespace platform
