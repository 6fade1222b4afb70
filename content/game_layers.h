#pragma once
// The layers of the game scene and which of them make trigger contacts:
//   Lato   the toys' pick colliders (the drag controller's ray casts on it alone)
//   Token  the drag token's trigger; it meets only the cells and hangers, which stay on the
//          default layer, so it never touches the toys, the rows' tap boxes or the locks
//   Group  the rows' tap boxes
//   Lock   the locked areas' covers
namespace platform {
class World;
}

namespace clackworks::content {

void DefineGameLayers(platform::World& world);

}  // namespace clackworks::content
