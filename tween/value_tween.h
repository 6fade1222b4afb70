#pragma once
// ValueTween<Self, Base, T>: the transition steps that every value member of the tween family
// shares, written once. Self is the member (TweenAlpha, TweenSize, ...): it declares its fields
// in their authored order with their defaults, its TransitionRules constant `kRules`, and its
// apply step `Write(T)` that puts a value on the driven property (and does nothing when that
// property's component is missing). Base is Tweenable for the members driven through a Tweenable
// reference and platform::Component for the plain ones.
//
// Shared steps:
//   apply (SetValue)   curValue = v, then the member's Write(v)
//   State write        [ignoreStartState = true]; same state -> kRules.sameState;
//                      activation per kRules.activeWhenIn; state = v; the running tween killed;
//                      inactive in the hierarchy -> kRules.inactive; then one tween from curValue
//                      toward valueIn / valueOut over timeIn / timeOut (or the external time of
//                      that direction, when the member has one and it is set), easeIn / easeOut,
//                      delayIn / delayOut, unscaled when `ignoreTimeScale`, completing with
//                      OnInComplete / OnOutComplete
//   completion         the steps of kRules.inComplete / kRules.outComplete, in order
//   ForceSetState(s)   state = s, then the in (s) or out value applied; nothing else
//   before 1st frame   kRules.start
// In, Out, ForceIn, ForceOut and Switch are those of TweenOperations.
//
// Operations that only some members offer are protected here; a member publishes the ones it has
// with `using` (Switch, SetValue, SetValueIn / SetValueOut, TimeIn / TimeOut).
#include <type_traits>

#include "platform/core/inspector.h"
#include "tween/tween_operations.h"
#include "tween/tween_rules.h"
#include "tween/tweenable.h"

namespace clackworks {

template <class Self, class Base, class T> class ValueTween : public TweenOperations<Self, Base> {
 public:
  bool State() const { return static_cast<const Self&>(*this).state; }
  void SetState(bool value);
  void ForceSetState(bool value);

  void Start() override;  // the start state
  void Describe(platform::Inspector& inspector) override;

 protected:
  // The apply step: records `value` in curValue and writes it to the driven property at once;
  // the state is untouched.
  void SetValue(T value);
  void SetValueIn() { SetValue(self().valueIn); }
  void SetValueOut() { SetValue(self().valueOut); }

  float TimeIn() const { return static_cast<const Self&>(*this).timeIn; }
  void SetTimeIn(float seconds) { self().timeIn = seconds; }
  float TimeOut() const { return static_cast<const Self&>(*this).timeOut; }
  void SetTimeOut(float seconds) { self().timeOut = seconds; }

  // What `activeWhenIn` does when kRules.activeWhenIn says so: activate the scene object. A
  // member that switches something else on instead declares its own.
  void ActivateForTransition();

 private:
  friend class TweenOperations<Self, Base>;

  Self& self() { return static_cast<Self&>(*this); }
  void SnapTo(bool in) { SetValue(in ? self().valueIn : self().valueOut); }
  void Play(bool in);
  void OnInComplete();
  void OnOutComplete();
  // False once the component was destroyed by an earlier step (a listener may do that).
  bool RunStep(Step step, bool in);
};

}  // namespace clackworks
