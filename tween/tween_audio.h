#pragma once
// AudioTween<Self>: the fields and apply step shared by TweenAudioPitch and TweenAudioVolume,
// which differ only in the property of the audio source they drive (Self::Property and
// Self::SetProperty). The source is looked up once, at creation; without one only curValue is
// recorded. The value written is origin + v with `relative`, else origin x v with `multiplier`,
// else v, unlimited (the origin is the source's own value, captured at the first apply that needs
// it). Plain components, not Tweenables.
#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "tween/apply_helpers.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_AUDIO_TWEEN_FIELDS(X) \
  X(float, valueIn, 2)                   \
  X(float, valueOut, 1)                  \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 0)   \
  X(bool, startState, false)             \
  X(bool, activeWhenIn, false)           \
  X(bool, destroyWhenOut, false)         \
  X(bool, disactiveWhenOut, false)       \
  X(bool, relative, false)               \
  X(bool, multiplier, false)             \
  X(bool, ignoreTimeScale, true)         \
  CLACKWORKS_TWEEN_EXTERNAL_TIME_END_FIELDS(X)

template <class Self> class AudioTween : public ValueTween<Self, platform::Component, float> {
  using Base = ValueTween<Self, platform::Component, float>;

 public:
  using ExternalTimeDelegate = std::function<float()>;

  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_AUDIO_TWEEN_FIELDS)

 private:
  float originValue = 0;
  bool originValueSetted = false;
  Remembered<platform::AudioSource> audioSource;
  float curValue = 0;
  RunningTween tween;
  bool ignoreStartState = false;

 public:
  using Base::SetTimeIn;
  using Base::SetTimeOut;
  using Base::TimeIn;
  using Base::TimeOut;

  void Awake() override { audioSource.LookUpOnce(this->sceneObject()); }

 private:
  friend Base;
  static constexpr TransitionRules kRules{
      .start = StartRule::AlwaysUnlessSet,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::EveryTransitionFirst,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::RaiseEvent},
      .outComplete = {Step::RecordState, Step::RaiseEvent, Step::Destroy, Step::Deactivate},
  };

  void Write(float v) {
    platform::AudioSource* source = audioSource.get();
    if (!source) return;
    if (relative || multiplier)
      CaptureOnce(originValue, originValueSetted, [source] { return Self::Property(*source); });
    Self::SetProperty(*source, RelativeOrMultiplied(originValue, v, relative, multiplier));
  }
};

}  // namespace clackworks
