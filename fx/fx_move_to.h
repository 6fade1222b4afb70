#pragma once
// FXMoveTo: carries its scene object to a destination: `target` (followed while it moves) when
// set and alive, else the fixed world point `targetPos`. Enabling it starts a move from where
// the object is; each frame it moves by `moveType`:
//   Linear  straight at linearSpeed units per second, landing on the destination exactly;
//   Lerp    current += (destination - current) x clamp(lerpSpeed x frame time, 0, 1);
//   Bezier  along the quadratic curve start -> (midpoint + bezierOffset) -> destination, its
//           parameter growing by bezierSpeed per second (not limited to 1).
// With `enableScaleCurve` the uniform local scale is scaleCurve(progress), progress being
// 1 - remaining distance / start distance (at least 0). Once within `threshold` it stops where
// it is (no snap), disables itself and raises onReachTarget once.
//
// A move that starts at its destination (start distance 0) counts as complete: its scale
// progress is 1, and it arrives on its first frame.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace clackworks {

class FXMoveTo : public platform::Component {
 public:
  enum class MoveType : std::int32_t { Linear = 0, Lerp = 1, Bezier = 2 };

  MoveType moveType = MoveType::Linear;
  float linearSpeed = 1;            // units per second
  float lerpSpeed = 1;              // per second
  glm::vec3 bezierOffset{0, 1, 0};  // control point offset from the midpoint, world units
  float bezierSpeed = 1;            // curve parameter per second
  float threshold = 0.1f;           // distance that counts as arrived
  bool enableScaleCurve = false;
  platform::Curve scaleCurve = platform::Curve::Constant(1);  // uniform scale by progress 0 .. 1
  platform::Event<> onReachTarget;
  platform::Ref<platform::Transform> target;  // wins over targetPos while alive
  glm::vec3 targetPos{0};                     // world point

  void OnEnable() override;
  void Update() override;
  void Describe(platform::Inspector& inspector) override;

 private:
  glm::vec3 Destination() const;
  glm::vec3 Moved(glm::vec3 current, float deltaTime);
  float Progress() const;

  bool reached = false;
  float startDistance = 0;
  glm::vec3 startPos{0};
  glm::vec3 p{0};  // current destination
  glm::vec3 m{0};  // midpoint of startPos and p (Bezier)
  float d = 0;     // distance left after this frame's move
  float t = 0;     // progress fed to scaleCurve
  float s = 0;     // last scale value
  float bezier_t = 0;
};

}  // namespace clackworks
