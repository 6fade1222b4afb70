#pragma once
// TweenMaterial: swaps the material of the mesh renderer on its scene object between `valueIn`
// and `valueOut`, at once, with no tween and no events. Without a mesh renderer it records the
// state and changes nothing. A plain component, not a Tweenable.
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tween_operations.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_MATERIAL_FIELDS(X)                   \
  X(platform::MaterialRef, valueIn, {})  /* shown when in */  \
  X(platform::MaterialRef, valueOut, {}) /* shown when out */ \
  X(bool, startState, true)                                   \
  X(bool, state, false)

class TweenMaterial final : public TweenOperations<TweenMaterial, platform::Component> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_MATERIAL_FIELDS)

 private:
  Remembered<platform::MeshRenderer> renderer;

 public:
  bool State() const { return state; }
  // A different state is recorded and its material set; the same state does nothing.
  void SetState(bool value);
  // Records the state and sets its material, whether or not it changed.
  void ForceSetState(bool value);
  using TweenOperations::Switch;

  void Start() override { ForceSetState(startState); }
  void Describe(platform::Inspector& inspector) override;

 private:
  friend TweenOperations;
  void SnapTo(bool /*in*/) {}  // no intermediate values: In and Out only assign State
  void SetMaterial(bool in);
};

}  // namespace clackworks
