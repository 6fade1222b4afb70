#pragma once
// AudioSource: plays one clip on its scene object. Its playback position is kept here, not in
// the backend: while playing (after any start delay) it advances each frame by the unscaled
// frame time x |pitch| x the clip's frequency, with or without a sound device, so the game
// behaves the same silent or not. A paused source, or one at pitch 0, does not advance; a
// non-looping source that reaches the end of its clip stops and rewinds.
//
// Enabled flag: a source plays only while enabled on an active object. Play on a disabled
// source changes nothing; disabling a playing source stops it, and enabling one with
// PlayOnAwake set starts it.
//
// Volume and pitch read back what was written; the sound uses the volume limited to 0..1
// (times the output group's gain, the mute flag and the listener's volume) and |pitch|.
#include <cstddef>
#include <cstdint>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy takes the authored values; it is not playing.
  AudioSource(const AudioSource& other) : Component(other), settings_(other.settings_) {}

  // ---- Authored values
  const AudioClipRef& Clip() const { return settings_.clip; }
  // A different clip stops the source and rewinds it.
  void SetClip(AudioClipRef clip);
  float Volume() const { return settings_.volume; }
  void SetVolume(float volume);
  float Pitch() const { return settings_.pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return settings_.loop; }
  void SetLoop(bool loop) { settings_.loop = loop; }
  // 0 = flat, 1 = fully positional at this object's position.
  float SpatialBlend() const { return settings_.spatialBlend; }
  void SetSpatialBlend(float blend);
  // Null plays straight to the output.
  const AudioMixerGroupRef& OutputAudioMixerGroup() const { return settings_.group; }
  void SetOutputAudioMixerGroup(AudioMixerGroupRef group) { settings_.group = std::move(group); }
  bool Mute() const { return settings_.mute; }
  void SetMute(bool mute) { settings_.mute = mute; }
  bool PlayOnAwake() const { return settings_.playOnAwake; }
  void SetPlayOnAwake(bool play) { settings_.playOnAwake = play; }
  // Positional fall-off: full level within MinDistance, then MinDistance / distance, no
  // further fall-off beyond MaxDistance.
  float MinDistance() const { return settings_.minDistance; }
  void SetMinDistance(float distance);
  float MaxDistance() const { return settings_.maxDistance; }
  void SetMaxDistance(float distance);

  // ---- Playback
  // Starts from the current position; a source that is playing or paused starts over.
  void Play() { PlayDelayed(0); }
  // As Play, sounding after `seconds` of unscaled time; IsPlaying is true while it waits.
  void PlayDelayed(float seconds);
  // Stops and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  // Playing or waiting out its delay; a paused source is not playing.
  bool IsPlaying() const { return playback_.phase == Phase::Playing; }
  bool IsPaused() const { return playback_.phase == Phase::Paused; }

  // Position in the clip. Writes are limited to the clip (0 without a clip) and jump the sound.
  float Time() const;
  void SetTime(float seconds);
  int TimeSamples() const { return static_cast<int>(playback_.position); }
  void SetTimeSamples(int samples);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  enum class Phase { Stopped, Playing, Paused };

  struct Settings {
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;
    AudioMixerGroupRef group;
    bool mute = false;
    bool playOnAwake = false;
    float minDistance = 1;
    float maxDistance = 500;
  };
  struct Playback {
    Phase phase = Phase::Stopped;
    double position = 0;  // clip samples
    double delay = 0;     // seconds left before it sounds
    std::uint64_t startSerial = 0;
  };

  // The steps the audio system runs for every source, whatever the backend.
  void Advance(double seconds);
  double DelayLeft() const { return playback_.phase == Phase::Playing ? playback_.delay : 0; }
  void FillVoice(VoiceState& voice) const;
  void Seek(double samples);

  Settings settings_;
  Playback playback_;
  AudioSystem* system_ = nullptr;  // set while enabled and active
  std::size_t systemIndex_ = 0;
  AudioBackend::VoiceId voice_ = AudioBackend::kNoVoice;
};

}  // namespace platform
