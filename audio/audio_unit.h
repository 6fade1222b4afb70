#pragma once
// AudioUnit: one voice of the audio manager, on a scene object with a playback source. It
// plays one sound definition at a time: assigning the definition draws its level, pitch, clip
// and start point; starting draws the delay, starts the source and schedules the hand-back to
// the manager's pool when the sound ends. It follows an optional target, fades in over
// fade.x seconds of playing and fades out over fade.y seconds (on a stop, or when that much of
// the clip remains).
//
// The source plays at volume dataVolume x fadeVolumeMultiplier x volume and at pitch
// dataPitch x pitch. A caller that keeps the voice returned by a play may stop, pause,
// re-pitch, move or retarget it while it plays; once it has finished it belongs to the pool.
#include <glm/glm.hpp>

#include "audio/audio_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace clackworks {

class AudioUnit : public platform::Component {
 public:
  AudioUnit() = default;
  // A copy is a fresh, idle voice: the play state and the cached source stay with the original.
  AudioUnit(const AudioUnit& other) : Component(other) {}

  // ---- The sound definition. Assigning draws the sound's random values and sets up the source
  // (clip, pitch, loop, spatial blend, output group, start point); the volume is applied by the
  // next volume write.
  const platform::Ref<clackworks::AudioData>& AudioData() const { return audioData; }
  void SetAudioData(platform::Ref<clackworks::AudioData> data);

  // The playback source on this scene object, looked up on first use; null without one.
  platform::AudioSource* AudioSource();

  // Followed while the voice plays.
  const platform::Ref<platform::Transform>& Target() const { return target; }
  void SetTarget(platform::Ref<platform::Transform> value) { target = std::move(value); }
  // The caller's volume and pitch factors; writing applies them to the source.
  float Volume() const { return volume; }
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  // The voice's world position.
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 value);

  // The source is playing (or waiting out its delay); a paused source is not playing.
  // Writing true starts the sound, false stops it (with its fade-out when it has one).
  bool IsPlaying();
  void SetIsPlaying(bool play);
  bool IsPaused() const { return isPaused; }
  void SetIsPaused(bool pause);

  void Play() { SetIsPlaying(true); }
  void Stop() { SetIsPlaying(false); }

  // ---- Read-outs of the current play
  float DataVolume() const { return dataVolume; }
  float DataPitch() const { return dataPitch; }
  float FadeVolumeMultiplier() const { return fadeVolumeMultiplier; }
  bool IsFadingOut() const { return isFadingOut; }
  float CurDelay() const { return curDelay; }

  void Update() override;

 private:
  void StartPlay();
  void StopPlay();
  // Ends the play and hands the voice back; also the target of the delayed hand-back.
  void OnAudioFinishPlaying();
  void ApplyVolume();
  void ApplyPitch();
  // Seconds from the start of a play to its hand-back: the delay plus the clip's length at the
  // source's speed.
  float PlayLength();

  // Fields, in declared order.
  platform::Ref<clackworks::AudioData> audioData;
  platform::Ref<platform::AudioSource> audioSource;
  platform::Ref<platform::Transform> target;
  float volume = 1;
  float dataVolume = 1;
  float fadeVolumeMultiplier = 1;
  float pitch = 1;
  float dataPitch = 1;
  bool isPaused = false;
  float playingTimer = 0;
  float fadingOutTimer = 0;
  bool isFadingOut = false;
  float curDelay = 0;
};

}  // namespace clackworks
