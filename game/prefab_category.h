#pragma once
// PrefabCategory: the effect templates the game spawns. Both effects remove themselves after
// playing; the game never destroys them.
#include "platform/core/template.h"

namespace clackworks {

struct PrefabCategory {
  platform::Template latoCollideFxPrefab;  // at each clack of a toy
  platform::Template mergeFxPrefab;        // when a toy appears on the board (bought or merged)
};

}  // namespace clackworks
