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
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

template <class Self>
class AudioTween : public ValueTween<Self, platform::Component, float> {
  using Base = ValueTween<Self, platform::Component, float>;

 public:
  using ExternalTimeDelegate = std::function<float()>;

  float valueIn = 2;
  float valueOut = 1;
  float timeIn = 0;
  float timeOut = 0;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  bool startState = false;
  bool activeWhenIn = false;
  bool destroyWhenOut = false;
  bool disactiveWhenOut = false;
  bool relative = false;
  bool multiplier = false;
  bool ignoreTimeScale = true;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  ExternalTimeDelegate externalTimeIn;
  ExternalTimeDelegate externalTimeOut;
  bool state = false;

 private:
  float originValue = 0;
  bool originValueSetted = false;
  Remembered<platform::AudioSource> audioSource;
  float curValue = 0;
  RunningTween tween;
  bool ignoreStartState = false;

 public:
  using Base::TimeIn;
  using Base::SetTimeIn;
  using Base::TimeOut;
  using Base::SetTimeOut;

  void Awake() override { audioSource.LookUpOnce(this->sceneObject()); }

  template <class Visit>
  void VisitAuthoredFields(Visit&& visit) {
    visit("valueIn", valueIn);
    visit("valueOut", valueOut);
    visit("timeIn", timeIn);
    visit("timeOut", timeOut);
    visit("easeIn", easeIn);
    visit("easeOut", easeOut);
    visit("delayIn", delayIn);
    visit("delayOut", delayOut);
    visit("startState", startState);
    visit("activeWhenIn", activeWhenIn);
    visit("destroyWhenOut", destroyWhenOut);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("relative", relative);
    visit("multiplier", multiplier);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("externalTimeIn", externalTimeIn);
    visit("externalTimeOut", externalTimeOut);
    visit("state", state);
  }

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
    if (relative || multiplier) CaptureOnce(originValue, originValueSetted, [source] { return Self::Property(*source); });
    Self::SetProperty(*source, RelativeOrMultiplied(originValue, v, relative, multiplier));
  }
};

}  // namespace clackworks
