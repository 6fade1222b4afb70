#pragma once
// One transition as the tween engine runs it; every member that tweens starts its tweens here:
//   1 a tween from the member's getter (its curValue) toward `end` over `duration`, with the
//     member's apply step as the setter
//   2 the easing   3 the delay   4 unscaled or scaled frame time
//   5 the completion callback     6 the handle kept in the member's `tween`
// The tween is linked to the owning component: once that is destroyed the tween ends without
// touching it. Setters and completions run only in the engine's per-frame update, so even a
// zero-length transition completes on the next frame, never inside the call that starts it.
#include <utility>

#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/packages/easing.h"
#include "platform/packages/tween_engine.h"
#include "tween/remembered.h"

namespace clackworks {

template <platform::TweenValue T> struct Transition {
  T end{};
  float duration = 0;
  platform::Ease ease = platform::Ease::Linear;
  float delay = 0;
  bool unscaled = false;
};

template <platform::TweenValue T, class Getter, class Setter, class Done>
void PlayTransition(platform::Component& owner, RunningTween& tween, const Transition<T>& transition,
                    Getter&& getter, Setter&& setter, Done&& done) {
  auto& engine = owner.world().Get<platform::TweenEngine>();
  tween.handle = engine
                     .To<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), transition.end,
                            transition.duration)
                     .SetEase(transition.ease)
                     .SetDelay(transition.delay)
                     .SetUnscaled(transition.unscaled)
                     .OnComplete(std::forward<Done>(done))
                     .SetLink(owner);
}

// Stops the running tween where it is: no final value, no completion.
inline void KillTransition(platform::Component& owner, RunningTween& tween) {
  if (auto* engine = owner.world().Find<platform::TweenEngine>()) engine->Kill(tween.handle);
}

}  // namespace clackworks
