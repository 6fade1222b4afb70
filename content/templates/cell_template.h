#pragma once
// A cell of the merge board: tag "Cell", a trigger box the drag token meets, a rounded slot
// behind it, a knob at the top and a toy slot hanging from the knob, hidden while the cell is
// empty.
#include "game/cell.h"
#include "platform/core/transform.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

// An empty cell under `parent` (the board) at `localPosition`.
Cell* BuildCell(platform::World& world, platform::Transform& parent, glm::vec3 localPosition,
                GameAssets& assets);

}  // namespace clackworks::content
