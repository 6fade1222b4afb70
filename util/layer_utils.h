#pragma once
// LayerUtils: layer masks and the layers of object trees.
//   Contains(mask, layer)  true when bit (layer mod 32) of the mask is set and the masked value
//                          is positive as a signed 32-bit number — so bit 31 never counts, not
//                          even in the all-layers mask, and layer 33 tests bit 1.
//   SetLayerAllChildren(root, layer)  the root's object and every descendant, inactive ones too.
#include <cstdint>

namespace platform {
class Transform;
}

namespace clackworks {

struct LayerUtils {
  // `mask` takes a platform::LayerMask as well (it converts to int).
  static bool Contains(std::int32_t mask, int layer);
  static void SetLayerAllChildren(platform::Transform& root, int layer);
};

}  // namespace clackworks
