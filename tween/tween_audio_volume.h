#pragma once
// TweenAudioVolume: tweens the volume of the audio source on its scene object (see AudioTween).
#include "platform/audio/audio_source.h"
#include "tween/tween_audio.h"

namespace clackworks {

class TweenAudioVolume final : public AudioTween<TweenAudioVolume> {
 private:
  friend AudioTween;
  static float Property(const platform::AudioSource& source) { return source.Volume(); }
  static void SetProperty(platform::AudioSource& source, float v) { source.SetVolume(v); }
};

extern template class ValueTween<TweenAudioVolume, platform::Component, float>;

}  // namespace clackworks
