#pragma once
// The clacker toy: two glossy spheres on two strings hanging from one pivot (the toy's origin),
// with a "+amount" label on each sphere. The same toy serves three places:
//   Hanger  swings (isLatoPlay), draws trails while accelerated, plays the clack sound; a pick
//           collider on the layer "Lato" and the tag "Lato" make it draggable
//   Cell    stands still at the rest pose; pickable like the hanger's
//   Token   the drag token's look: no pick collider (the token brings its own trigger), drawn a
//           little in front of the play plane and with a knob of its own, so it reads as the toy
//           in the hand
// Hierarchy: Lato (component on the root) > Sphere L / Sphere R (mesh renderer, trail) >
// Line L / Line R (the strings: the Lato scales them by 1 / sphere scale, which the sphere's own
// scale undoes) > String (a unit-length cylinder from the sphere centre toward the pivot);
// Text L / Text R (world-space labels).
#include "game/lato.h"
#include "platform/core/transform.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

enum class ToyPlace { Hanger, Cell, Token };

// The sphere collider a toy is picked by, around its spheres at rest.
inline constexpr float kPickRadius = 2.0f;

// A toy of level 0 as a child of `parent`, at its origin, in the rest pose.
Lato* BuildToy(platform::World& world, platform::Transform& parent, ToyPlace place, GameAssets& assets);

// The pose of cycle position 0 (spheres together below the pivot), written the way the toy's own
// pose step writes it: for toys that never swing (cells, the token) this is the pose they show.
void PoseAtRest(Lato& toy);

}  // namespace clackworks::content
