#pragma once
// Floating numbers: a number that appears near the canvas point of a world point, is thrown
// off in a random direction, slows down by drag and goes back to the object pool one scaled
// second after it started.
//
// UIDamageNum::Set(damage, worldPos, critical) starts one: text = damage; start = the mapped
//   point + a random direction x a random distance in [radius.x, radius.y]; velocity = another
//   random direction x a random speed in [emitSpeed.x, emitSpeed.y]; colour colorCritical or
//   colorNormal; handed back to the pool with a delay of 1 s.
// Each frame (scaled time dt): velocity += (0 - velocity) x clamp(drag x dt, 0, 1); then
//   position += velocity x dt. A time scale of 0 holds it in place and in use.
//
// UIDamageNumArea spawns numbers from the pool under itself. The jitter form varies the number
// by round-half-even(damage x jitter x 2 x (r - 0.5)), r uniform in [0, 1]. The area covers the
// game screen's rectangle and its numbers are anchored at the centre.
#include <glm/glm.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/template.h"

namespace clackworks {

class UIDamageNum : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> text;
  glm::vec2 radius{0, 0};     // least (x) and greatest (y) start distance, canvas units
  glm::vec2 emitSpeed{0, 0};  // least (x) and greatest (y) start speed, canvas units per second
  float drag = 0;             // per second
  glm::vec4 colorNormal{1, 1, 1, 1};
  glm::vec4 colorCritical{1, 0.75f, 0.15f, 1};

 private:
  platform::Ref<platform::RectTransform> rectTransform;
  glm::vec2 uiPos{0};
  glm::vec2 curSpeedEmit{0};

 public:
  void Set(int damage, glm::vec3 worldPos, bool critical);
  glm::vec2 Velocity() const { return curSpeedEmit; }

  void Update() override;
};

class UIDamageNumArea : public platform::Component {
 public:
  platform::Template damageNumPrefab;  // a UI rectangle with a UIDamageNum

  // The number started, or nullptr when the template gives none.
  UIDamageNum* Add(int damage, glm::vec3 worldPos, bool critical);
  UIDamageNum* Add(int damage, float jitter, glm::vec3 worldPos, bool critical);
  // The offset the jitter form adds for a random value r in [0, 1].
  static int JitterOffset(int damage, float jitter, float r);
};

}  // namespace clackworks
