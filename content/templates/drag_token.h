#pragma once
// The drag controller and its token. The token ("Lato Item") is a toy (the Token look) with a
// LatoItem and a trigger sphere at the pointer, on the layer "Token", which meets only the cells'
// and hangers' boxes (the scene keeps it off the toys', the rows' and the locks' layers). It is
// hidden except during a drag.
#include "game/drag_manger.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

// Smaller than half the gaps between neighbouring cells' and hangers' boxes: the token is never
// in two of them at once, so leaving the one it came from cannot clear the one it went into.
inline constexpr float kTokenTriggerRadius = 0.12f;

// "Drag Manager" at the scene root with its hidden token as a child.
DragManger* BuildDragManager(platform::World& world, GameAssets& assets);

}  // namespace clackworks::content
