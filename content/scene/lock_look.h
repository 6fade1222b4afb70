#pragma once
// LockLook: a lock shows whether the player can pay for it. While the money reaches the lock's
// cost its price turns green, a soft glow behind the padlock and the price breathes and the
// price pulses a little; while it is too dear the price is a muted gold and nothing moves. It
// reads the money every frame, so it follows every change.
#include <glm/glm.hpp>

#include "content/canvas_kit.h"
#include "game/lock_area.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace clackworks::content {

class LockLook : public platform::Component {
 public:
  platform::Ref<LockArea> lock;
  platform::Ref<platform::TextLabel> price;
  platform::Ref<platform::SpriteRenderer> glow;
  glm::vec4 affordableColor = kReachGreen;
  glm::vec4 dearColor{0.80f, 0.70f, 0.45f, 1};
  float pulsesPerSecond = 1.2f;

  bool Affordable() const;
  void LateUpdate() override;

 private:
  float phase_ = 0;
};

}  // namespace clackworks::content
