#pragma once
// A hanger: the pivot of one toy on a row's rope, with a brass knob and its toy slot. The hanger
// object carries the tag "Hanger", a drop box around the hanging toy (the drag token's trigger
// meets it) and the LatoHanger, added before the slot so that each frame the hanger bobs before
// its toy reads the cycle.
#include "game/lato_hanger.h"
#include "platform/core/transform.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

inline constexpr int kEmptySlot = -1;

// A hanger under `parent` at `localPosition`; its slot shows a toy of `level`, or is hidden for
// kEmptySlot.
LatoHanger* BuildHanger(platform::World& world, platform::Transform& parent, glm::vec3 localPosition,
                        int level, GameAssets& assets);

}  // namespace clackworks::content
