#pragma once
// TransitionRules: the handful of rules in which the value tween members differ. Each member
// states its rules as one constant next to its fields; ValueTween (value_tween.h) runs the shared
// steps and consults them:
//
//   start        what happens before the first frame
//   sameState    what a State write of the state it already has does
//   activeWhenIn when `activeWhenIn` activates the scene object, relative to recording the state
//   inactive     whether a transition on an object inactive in the hierarchy tweens at all
//   inComplete / outComplete   the completion handlers' steps, in order
//
// Everything else follows from the member's fields: delays, the choice of unscaled time
// (`ignoreTimeScale`) and the external time sources (`externalTimeIn`, `externalTimeOut`) are used
// by the members that declare them.
#include <array>
#include <cstddef>
#include <initializer_list>

namespace clackworks {

enum class StartRule {
  Enumeration,           // StartStateType: None leaves everything, In / Out apply that end
  EnumerationUnlessSet,  // the same, skipped once `ignoreStartState` was set by a State write
  Always,                // bool: always recorded and applied
  AlwaysUnlessSet,       // bool: recorded and applied unless `ignoreStartState` was set
};

enum class SameState {
  Restarts,  // the running tween is killed and a new one runs to the same end; it completes again
  Ignored,   // the write returns at once
};

enum class Activation {
  None,                  // the member has no such switch
  EveryTransitionFirst,  // on in and out transitions, before the state is recorded
  EveryTransition,       // on in and out transitions, right after the state is recorded
  InTransitions,         // on in transitions only, after the state is recorded
};

enum class WhenInactive {
  TweenRuns,   // no test of activity: the tween starts and completes on an inactive object too
  ValueJumps,  // inactive in the hierarchy: ForceSetState(v) and nothing else
};

// One step of a completion handler. Steps whose switch the member lacks, or whose flag is clear,
// do nothing.
enum class Step {
  RecordState,       // state = true (in) / false (out)
  RaiseEvent,        // onInComplete / onOutComplete
  TriggerOut,        // Out() if triggerOutWhenInComplete
  Destroy,           // destroy the scene object if destroyWhenOut
  Deactivate,        // deactivate the scene object if disactiveWhenOut
  SwitchOutlineOff,  // switch the outline effect off if disableWhenOut
};

// The steps of one completion handler, in order.
class Steps {
 public:
  static constexpr std::size_t kMax = 4;
  constexpr Steps(std::initializer_list<Step> steps) {
    for (Step step : steps)
      if (count_ < kMax) steps_[count_++] = step;
  }
  constexpr const Step* begin() const { return steps_.data(); }
  constexpr const Step* end() const { return steps_.data() + count_; }

 private:
  std::array<Step, kMax> steps_{};
  std::size_t count_ = 0;
};

struct TransitionRules {
  StartRule start;
  SameState sameState;
  Activation activeWhenIn;
  WhenInactive inactive;
  Steps inComplete;
  Steps outComplete;
};

}  // namespace clackworks
