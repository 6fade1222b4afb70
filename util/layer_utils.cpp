#include "util/layer_utils.h"

#include "platform/core/transform.h"

namespace clackworks {

bool LayerUtils::Contains(std::int32_t mask, int layer) {
  // Unsigned arithmetic: shifting a signed 1 into bit 31 would be undefined.
  const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) & bit) > 0;
}

void LayerUtils::SetLayerAllChildren(platform::Transform& root, int layer) {
  root.sceneObject().SetLayer(layer);
  for (platform::Transform* child : root.Children()) SetLayerAllChildren(*child, layer);
}

}  // namespace clackworks
