#pragma once
// The three rows of five hangers. Each row has a card behind it and a group object
// ("Hanger Group N": LatoHangerGroup and a tap box in front of its toys on the layer "Group")
// holding the hangers and the group line (a rope tube through the pivots). The first row is open
// with a level-0 toy on its first hanger; rows 2 and 3 start hidden behind locked areas
// ("Lock Area N": LockArea, a cover in front of the row on the layer "Lock", a padlock and the
// price) and play a jingle when they appear.
#include <vector>

#include "game/lato_hanger_group.h"
#include "game/lock_area.h"
#include "platform/core/object.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

struct HangerRows {
  std::vector<platform::Ref<LatoHangerGroup>> groups;  // top row first
  std::vector<platform::Ref<LockArea>> locks;          // rows 2 and 3
};

HangerRows BuildHangerRows(platform::World& world, GameAssets& assets);

}  // namespace clackworks::content
