#pragma once
// TweenAudioPitch: tweens the pitch of the audio source on its scene object (see AudioTween).
#include "platform/audio/audio_source.h"
#include "tween/tween_audio.h"

namespace clackworks {

class TweenAudioPitch final : public AudioTween<TweenAudioPitch> {
 private:
  friend AudioTween;
  static float Property(const platform::AudioSource& source) { return source.Pitch(); }
  static void SetProperty(platform::AudioSource& source, float v) { source.SetPitch(v); }
};

extern template class ValueTween<TweenAudioPitch, platform::Component, float>;

}  // namespace clackworks
