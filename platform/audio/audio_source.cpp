/*
 * Keeps a source's playback state and turns it into the VoiceState a backend is given. Play, Stop,
 * Pause and Seek only change playback_; AudioSystem then calls FillVoice to report that state and
 * Advance to move it on by a slice of time. Registration with the system is what lets a source
 * start, since PlayDelayed does nothing while system_ is null.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace platform {

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip == settings_.clip) return;
  Stop();
  settings_.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  if (!std::isnan(volume)) settings_.volume = volume;
}

void AudioSource::SetPitch(float pitch) {
  if (std::isfinite(pitch)) settings_.pitch = pitch;
}

void AudioSource::SetSpatialBlend(float blend) {
  if (!std::isnan(blend)) settings_.spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float distance) {
  if (distance >= 0) settings_.minDistance = distance;
}

void AudioSource::SetMaxDistance(float distance) {
  if (distance >= 0) settings_.maxDistance = distance;
}

void AudioSource::PlayDelayed(float seconds) {
  if (!system_ || !settings_.clip) return;
  if (playback_.phase != Phase::Stopped) playback_.position = 0;
  playback_.phase = Phase::Playing;
  playback_.delay = seconds > 0 ? seconds : 0;  // NaN counts as none
  // A new serial marks a restart that phase and position alone might not show, such as Play on a
  // source already sounding near its start.
  ++playback_.startSerial;
}

void AudioSource::Stop() {
  playback_.phase = Phase::Stopped;
  playback_.position = 0;
  playback_.delay = 0;
}

void AudioSource::Pause() {
  if (playback_.phase == Phase::Playing) playback_.phase = Phase::Paused;
}

void AudioSource::UnPause() {
  if (playback_.phase == Phase::Paused) playback_.phase = Phase::Playing;
}

float AudioSource::Time() const {
  return settings_.clip ? static_cast<float>(playback_.position / settings_.clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (settings_.clip && std::isfinite(seconds))
    Seek(static_cast<double>(seconds) * settings_.clip->Frequency());
}

void AudioSource::SetTimeSamples(int samples) { Seek(samples); }

void AudioSource::Seek(double samples) {
  // The last valid position is one frame before the end; the inner max keeps the clamp range valid
  // for an empty clip. Samples() can render a deferred clip.
  const double last = settings_.clip ? std::max(settings_.clip->Samples() - 1, 0) : 0;
  playback_.position = std::clamp(samples, 0.0, last);
  if (playback_.phase != Phase::Stopped) ++playback_.startSerial;
}

void AudioSource::OnEnable() {
  // Registration sets system_, without which Play would return at once.
  world().Get<AudioSystem>().Add(*this);
  if (settings_.playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (system_) system_->Remove(*this);
}

void AudioSource::Advance(double seconds) {
  if (playback_.phase != Phase::Playing || !settings_.clip) return;
  if (playback_.delay > 0) {
    if (seconds < playback_.delay) {
      playback_.delay -= seconds;
      return;
    }
    // Only the time left after the wait moves the clip: with 0.25 s of delay, a step of 0.4 s
    // plays 0.15 s.
    seconds -= playback_.delay;
    playback_.delay = 0;
  }
  const AudioClip& clip = *settings_.clip;
  playback_.position += seconds * std::abs(static_cast<double>(settings_.pitch)) * clip.Frequency();
  const double length = clip.Samples();
  if (playback_.position < length) return;
  if (settings_.loop && length > 0) {
    // Keeps the overshoot so that loops stay in time: at length 44100, position 44200 becomes 100.
    // fmod also covers a step longer than the whole clip.
    playback_.position = std::fmod(playback_.position, length);
  } else {
    Stop();
  }
}

void AudioSource::FillVoice(VoiceState& voice) const {
  const float pitch = std::abs(settings_.pitch);
  switch (playback_.phase) {
    case Phase::Stopped:
      voice.phase = VoiceState::Phase::Silent;
      break;
    case Phase::Playing:
      // A waiting source is silent; one at pitch 0 holds its place, so it is reported as paused
      // although IsPlaying stays true.
      voice.phase = playback_.delay > 0 ? VoiceState::Phase::Silent
                    : pitch > 0         ? VoiceState::Phase::Sounding
                                        : VoiceState::Phase::Paused;
      break;
    case Phase::Paused:
      voice.phase = playback_.delay > 0 ? VoiceState::Phase::Silent : VoiceState::Phase::Paused;
      break;
  }
  voice.clip = settings_.clip;
  voice.startSerial = playback_.startSerial;
  voice.position = playback_.position;
  voice.loop = settings_.loop;
  const float groupGain = settings_.group ? settings_.group->Gain() : 1.0f;
  voice.gain = settings_.mute ? 0.0f : std::clamp(settings_.volume, 0.0f, 1.0f) * groupGain;
  voice.pitch = pitch;
  voice.spatialBlend = settings_.spatialBlend;
  voice.worldPosition = transform().Position();
  voice.minDistance = settings_.minDistance;
  voice.maxDistance = settings_.maxDistance;
}

}  // namespace platform
