#pragma once
// Renderer: what every drawn component shares (mesh, sprite, line, trail, tube renderers and
// particle systems): a shared material, per-renderer overrides in a property block, and bounds.
// The renderer reads these and never writes them.
//
//   MaterialPropertyBlock block;
//   renderer->GetPropertyBlock(block);            // keep overrides set by others
//   block.SetColor(kBaseColorProperty, red);
//   renderer->SetPropertyBlock(block);            // the shared material is untouched
//
// The component's enabled flag (and its object's activity) decides whether it is drawn.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/bounds_util.h"
#include "platform/render/material.h"

namespace platform {

class Renderer : public Component {
 public:
  // Shared by every renderer that holds it; none draws with the default white material.
  MaterialRef material;

  // Replaces this renderer's overrides with a copy of `block` (an empty block clears them).
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  // Copies this renderer's overrides into `out`, replacing what `out` held.
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
  bool HasPropertyBlock() const { return !propertyBlock_.IsEmpty(); }
  const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock_; }

  // The value this renderer draws with: its override, else the material's named value (for
  // "_BaseColor" the material's base colour), else white / `fallback`.
  glm::vec4 ColorValue(std::string_view name = kBaseColorProperty) const;
  float FloatValue(std::string_view name, float fallback = 0) const;

  // Drawn this frame: enabled and on an object active in the hierarchy.
  bool IsVisible() const { return IsActiveAndEnabled(); }

  // Bounds in the object's own space; renderers whose points live in world space override
  // WorldBounds instead.
  virtual Bounds LocalBounds() const { return {}; }
  virtual Bounds WorldBounds() const;

 private:
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace platform
