/*
 * Carries a state write through to its completion steps. SetState consults the member's kRules,
 * kills the running tween and calls Play, whose tween feeds values to SetValue and ends in
 * OnInComplete or OnOutComplete. ForceSetState, which Start also uses, applies an end value
 * without a tween. Members are reached through Self at compile time, and the `requires` tests drop
 * the code for optional fields a member does not declare.
 */
#pragma once
// The definitions of ValueTween. Included only by the members' .cpp files, each of which
// instantiates its own ValueTween once (the member's header declares it `extern template`).
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "tween/transition.h"
#include "tween/tween_describe.h"
#include "tween/value_tween.h"

namespace clackworks {

template <class Self, class Base, class T> void ValueTween<Self, Base, T>::SetValue(T value) {
  // Recorded first, so curValue follows the tween even when Write finds nothing to drive.
  self().curValue = value;
  self().Write(value);
}

template <class Self, class Base, class T> void ValueTween<Self, Base, T>::ActivateForTransition() {
  if constexpr (requires { self().activeWhenIn; })
    if (self().activeWhenIn) this->sceneObject().SetActive(true);
}

template <class Self, class Base, class T> void ValueTween<Self, Base, T>::SetState(bool value) {
  constexpr TransitionRules rules = Self::kRules;
  Self& s = self();
  // Set ahead of the same-state return: SetState(false) on a member whose state is already false
  // still keeps Start from applying startState.
  if constexpr (rules.start == StartRule::EnumerationUnlessSet || rules.start == StartRule::AlwaysUnlessSet)
    s.ignoreStartState = true;
  // The state is recorded when a transition starts, so repeating SetState(true) halfway through an
  // in transition leaves that tween running.
  if (rules.sameState == SameState::Ignored && value == s.state) return;
  if (rules.activeWhenIn == Activation::EveryTransitionFirst) s.ActivateForTransition();
  s.state = value;
  if (rules.activeWhenIn == Activation::EveryTransition) s.ActivateForTransition();
  KillTransition(*this, s.tween);
  if (rules.activeWhenIn == Activation::InTransitions && value) s.ActivateForTransition();
  // Tested after the activations above, so an object they switched on can still tween if its
  // parents are active.
  if (rules.inactive == WhenInactive::ValueJumps && !this->sceneObject().ActiveInHierarchy()) {
    ForceSetState(value);
    return;
  }
  Play(value);
}

// A fade in stopped at curValue 0.4 turns back from 0.4 toward valueOut, with the full timeOut as
// its duration.
template <class Self, class Base, class T> void ValueTween<Self, Base, T>::Play(bool in) {
  Self& s = self();
  Transition<T> transition;
  transition.end = in ? s.valueIn : s.valueOut;
  transition.duration = in ? s.timeIn : s.timeOut;
  // Only the in field is tested for, so a member declaring externalTimeIn must declare
  // externalTimeOut too; the same holds for the delays.
  if constexpr (requires { s.externalTimeIn; }) {
    const auto& external = in ? s.externalTimeIn : s.externalTimeOut;
    if (external) transition.duration = external();  // this transition only
  }
  transition.ease = in ? s.easeIn : s.easeOut;
  if constexpr (requires { s.delayIn; }) transition.delay = in ? s.delayIn : s.delayOut;
  if constexpr (requires { s.ignoreTimeScale; }) transition.unscaled = s.ignoreTimeScale;
  // Starts from curValue rather than the driven property, which may already include a relative
  // origin that Write would add again.
  PlayTransition(
      *this, s.tween, transition, [this] { return self().curValue; }, [this](T v) { SetValue(v); },
      [this, in] { in ? OnInComplete() : OnOutComplete(); });
}

template <class Self, class Base, class T> void ValueTween<Self, Base, T>::OnInComplete() {
  for (Step step : Self::kRules.inComplete)
    if (!RunStep(step, true)) return;
}

template <class Self, class Base, class T> void ValueTween<Self, Base, T>::OnOutComplete() {
  for (Step step : Self::kRules.outComplete)
    if (!RunStep(step, false)) return;
}

template <class Self, class Base, class T> bool ValueTween<Self, Base, T>::RunStep(Step step, bool in) {
  Self& s = self();
  switch (step) {
    case Step::RecordState:
      s.state = in;
      break;
    case Step::RaiseEvent:
      (in ? s.onInComplete : s.onOutComplete).Invoke();
      break;
    case Step::TriggerOut:
      if constexpr (requires { s.triggerOutWhenInComplete; })
        if (s.triggerOutWhenInComplete) this->Out();
      break;
    case Step::Destroy:
      if constexpr (requires { s.destroyWhenOut; })
        if (s.destroyWhenOut) this->world().Destroy(this->sceneObject());  // at the end of the frame
      break;
    case Step::Deactivate:
      if constexpr (requires { s.disactiveWhenOut; })
        if (s.disactiveWhenOut) this->sceneObject().SetActive(false);
      break;
    case Step::SwitchOutlineOff:
      if constexpr (requires { s.SwitchOutlineOff(); }) s.SwitchOutlineOff();
      break;
  }
  // RaiseEvent runs listeners, so the handlers must stop here before another step touches a
  // destroyed member.
  return this->IsAlive();
}

// Leaves a running tween alone; SetState has killed it before coming here.
template <class Self, class Base, class T> void ValueTween<Self, Base, T>::ForceSetState(bool value) {
  self().state = value;
  SnapTo(value);
}

template <class Self, class Base, class T> void ValueTween<Self, Base, T>::Start() {
  constexpr StartRule rule = Self::kRules.start;
  Self& s = self();
  if constexpr (rule == StartRule::EnumerationUnlessSet || rule == StartRule::AlwaysUnlessSet)
    if (s.ignoreStartState) return;
  if constexpr (rule == StartRule::Enumeration || rule == StartRule::EnumerationUnlessSet) {
    static_assert(std::is_same_v<decltype(s.startState), Tweenable::StartStateType>);
    if (s.startState == Tweenable::StartStateType::None) return;
    // None has returned above, so a value other than In means out.
    ForceSetState(s.startState == Tweenable::StartStateType::In);
  } else {
    static_assert(std::is_same_v<decltype(s.startState), bool>);
    ForceSetState(s.startState);
  }
}

template <class Self, class Base, class T>
void ValueTween<Self, Base, T>::Describe(platform::Inspector& inspector) {
  DescribeTween(inspector, self());
}

}  // namespace clackworks
