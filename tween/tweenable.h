#pragma once
// Tweenable: the abstract base of the tween components that widgets hold and drive through one
// reference. A tween component gives one property of its scene object an in value and an out
// value and an eased, timed transition between them:
//   State() / SetState(v)   the logical state (true = in); writing it starts a transition
//   In() / Out()            snap to the far end, then play the whole transition (if not there)
//   ForceIn() / ForceOut()  always play the full transition from the opposite end
// Derived: TweenActive, TweenAlpha, TweenColor, TweenMPB, TweenPosition, TweenRotation,
// TweenScale, TweenVolumeWeight. The other members (audio, outline, size, light, particles,
// material) offer the same operations as plain members and are not Tweenables.
#include <cstdint>

#include "platform/core/component.h"

namespace clackworks {

class Tweenable : public platform::Component {
 public:
  // What a member shows before its first frame.
  enum class StartStateType : std::int32_t {
    None = 0,  // neither the state nor the property is touched
    In = 1,    // the state becomes true and the in value is applied
    Out = 2,   // the state becomes false and the out value is applied
  };

  virtual bool State() const = 0;
  virtual void SetState(bool value) = 0;
  virtual void In() = 0;
  virtual void Out() = 0;
  virtual void ForceIn() = 0;
  virtual void ForceOut() = 0;
};

}  // namespace clackworks
