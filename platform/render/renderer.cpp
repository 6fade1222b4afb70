/*
 * Looks up the colours and floats a renderer draws with, from its own overrides first, then its
 * material, then a default, and carries local bounds into world space.
 */
#include "platform/render/renderer.h"

namespace platform {

glm::vec4 Renderer::ColorValue(std::string_view name) const {
  if (auto value = propertyBlock_.GetVector(name)) return *value;
  if (material) {
    // A vector stored under the base colour's name wins over the material's baseColor field.
    if (auto it = material->vectors.find(name); it != material->vectors.end()) return it->second;
    if (name == kBaseColorProperty) return material->baseColor;
  }
  return glm::vec4(1);
}

float Renderer::FloatValue(std::string_view name, float fallback) const {
  if (auto value = propertyBlock_.GetFloat(name)) return *value;
  if (material)
    if (auto it = material->floats.find(name); it != material->floats.end()) return it->second;
  return fallback;
}

Bounds Renderer::WorldBounds() const { return Transformed(LocalBounds(), transform().LocalToWorld()); }

}  // namespace platform
