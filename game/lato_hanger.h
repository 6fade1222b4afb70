#pragma once
// LatoHanger: a hanger that bobs up and down over one swing cycle and carries the timing of
// the toy hanging from it. Its toy slot (field `Lato`) is a child object, shown while the
// hanger holds a toy. The hanger runs its cycle whether or not it holds one; acceleration
// eases the cycle length and bob amplitude toward the accelerated values of GlobalData.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class Lato;

// t minus its floor, clamped to 0..1: the wrap of cycle positions.
inline float WrapPercent(float t) { return std::clamp(t - std::floor(t), 0.0f, 1.0f); }
// The easing of the game core: current moves toward target by clamp(deltaTime x 2.5, 0, 1)
// of the remaining difference.
inline float EaseToward(float current, float target, float deltaTime) {
  return current + (target - current) * std::clamp(deltaTime * 2.5f, 0.0f, 1.0f);
}

class LatoHanger : public platform::Component {
 public:
  // ---- Fields, in declared order
  bool accelerated = false;
  platform::Ref<clackworks::Lato> Lato;  // the toy slot
  float animPercent = 0;                 // cycle position, 0..1
  float animTimer = 0;                   // seconds into the current cycle
  float animCycleOffset = 0;             // phase offset, drawn before the first frame
  float curMovementMax = 0;              // bob amplitude and its target
  float targetMovementMax = 0;
  float curAnimTime = 0;  // cycle length in seconds and its target
  float targetAnimTime = 0;
  glm::vec3 originPos{0};  // rest position (local)

  bool Accelerated() const { return accelerated; }
  // Passes the value on to the toy slot (shown or not) and sets the targets to ease toward.
  void SetAccelerated(bool value);
  // animPercent + animCycleOffset wrapped into 0..1.
  float AnimPercent() const { return WrapPercent(animPercent + animCycleOffset); }

  void Start() override;
  void Update() override;
};

}  // namespace clackworks
