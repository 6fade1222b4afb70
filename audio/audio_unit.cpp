/*
 * Runs one pooled voice from set-up to hand-back. SetAudioData loads the source and the drawn
 * factors, and has to come before StartPlay, which does nothing without a sound definition. A play
 * then ends along one of three paths: the delayed call set by StartPlay, an immediate StopPlay, or
 * the fade-out that Update carries through. All three meet in OnAudioFinishPlaying, which clears
 * the factors and releases the voice to AudioManager. The three volume factors are shared state,
 * and only ApplyVolume sends their product to the source.
 */
#include "audio/audio_unit.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "platform/core/facades.h"

namespace clackworks {

using platform::Random;
using platform::Time;

// ---- Properties

void AudioUnit::SetAudioData(platform::Ref<clackworks::AudioData> data) {
  audioData = std::move(data);
  if (!audioData) return;
  const clackworks::AudioData& sound = *audioData;
  dataVolume = sound.Volume();
  dataPitch = sound.Pitch();
  platform::AudioClipRef clip = sound.Clip();
  if (platform::AudioSource* source = AudioSource()) {
    source->SetClip(clip);
    ApplyPitch();
    source->SetLoop(sound.loop);
    source->SetSpatialBlend(sound.spatialBlend);
    source->SetOutputAudioMixerGroup(sound.mixerGroup);
    const int samples = clip ? clip->Samples() : 0;
    // The start is counted in samples of the new clip: a draw of 0.25 on 44100 samples gives
    // 11025, and a missing clip gives 0.
    source->SetTimeSamples(sound.randomStartPos
                               ? static_cast<int>(std::floor(Random::Value() * static_cast<float>(samples)))
                               : 0);
  }
  if (sound.fade.x > 0) fadeVolumeMultiplier = 0;
}

platform::AudioSource* AudioUnit::AudioSource() {
  if (!audioSource) audioSource = GetComponent<platform::AudioSource>();
  return audioSource.get();
}

void AudioUnit::SetVolume(float value) {
  volume = value;
  ApplyVolume();
}

void AudioUnit::SetPitch(float value) {
  pitch = value;
  ApplyPitch();
}

glm::vec3 AudioUnit::Position() const { return transform().Position(); }

void AudioUnit::SetPosition(glm::vec3 value) { transform().SetPosition(value); }

bool AudioUnit::IsPlaying() {
  platform::AudioSource* source = AudioSource();
  return source && source->IsPlaying();
}

void AudioUnit::SetIsPlaying(bool play) {
  if (play) StartPlay();
  else StopPlay();
}

void AudioUnit::SetIsPaused(bool pause) {
  if (pause == isPaused) return;
  isPaused = pause;
  if (platform::AudioSource* source = AudioSource()) {
    if (pause) source->Pause();
    else source->UnPause();
  }
}

// ---- Playing

void AudioUnit::StartPlay() {
  if (!audioData) return;
  // A restart begins a new play: the earlier hand-back and fade-out no longer apply.
  CancelInvoke();
  isFadingOut = false;
  fadingOutTimer = 0;
  fadeVolumeMultiplier = audioData->fade.x > 0 ? 0.0f : 1.0f;
  playingTimer = 0;
  ApplyVolume();
  // The delay is drawn once and kept, because the source's start and PlayLength must use the same
  // number.
  curDelay = audioData->Delay();
  platform::AudioSource* source = AudioSource();
  if (source) {
    source->SetEnabled(true);
    source->PlayDelayed(curDelay);
    if (source->Loop()) return;  // a loop ends only by a stop
  }
  Invoke([this] { OnAudioFinishPlaying(); }, PlayLength());
}

void AudioUnit::StopPlay() {
  // A voice that is idle in the pool is no longer playing anything: stopping it again must not
  // hand it back a second time.
  if (!sceneObject().ActiveSelf()) return;
  // With a fade-out only the flag is set here; Update lowers the volume and finishes the play.
  if (audioData && audioData->fade.y > 0) {
    isFadingOut = true;
    fadingOutTimer = 0;
    return;
  }
  OnAudioFinishPlaying();
  if (platform::AudioSource* source = AudioSource()) source->Stop();
}

float AudioUnit::PlayLength() {
  platform::AudioSource* source = AudioSource();
  if (!source || !source->Clip()) return curDelay;
  // The source runs at |pitch| x normal speed; a source at pitch 0 stands still, which counts
  // as normal speed so that the voice still comes back.
  float speed = std::abs(source->Pitch());
  if (speed == 0) speed = 1;
  // A delay of 0.5 and a 3 second clip at pitch 1.5 or -1.5 give 0.5 + 2 = 2.5 seconds.
  return curDelay + source->Clip()->Length() / speed;
}

void AudioUnit::OnAudioFinishPlaying() {
  // After an early stop the scheduled hand-back is still pending and would release the voice a
  // second time.
  CancelInvoke();
  target.reset();
  isFadingOut = false;
  curDelay = 0;
  volume = 1;
  dataVolume = 1;
  fadeVolumeMultiplier = 1;
  pitch = 1;
  dataPitch = 1;
  isPaused = false;
  if (platform::AudioSource* source = AudioSource()) source->SetEnabled(false);
  if (AudioManager* manager = AudioManager::Instance()) manager->ReleaseAudioUnit(this);
}

void AudioUnit::ApplyVolume() {
  if (platform::AudioSource* source = AudioSource())
    source->SetVolume(dataVolume * fadeVolumeMultiplier * volume);
}

void AudioUnit::ApplyPitch() {
  if (platform::AudioSource* source = AudioSource()) source->SetPitch(dataPitch * pitch);
}

// ---- Each frame while in use

void AudioUnit::Update() {
  platform::AudioSource* source = AudioSource();
  if (!source) return;
  const float deltaTime = Time::DeltaTime();
  const glm::vec2 fade = audioData ? audioData->fade : glm::vec2(0);

  if (source->IsPlaying()) {
    const float playedBefore = playingTimer;
    playingTimer += deltaTime;
    if (target) SetPosition(target->Position());
    // Tests the time before this frame so that the crossing frame still writes 1: with fade.x 0.5,
    // a step from 0.49 to 0.51 would otherwise leave the multiplier at 0.98.
    if (fade.x > 0 && playedBefore < fade.x) {
      fadeVolumeMultiplier = std::min(playingTimer / fade.x, 1.0f);
      ApplyVolume();
    }
  }

  const float fadeOut = fade.y;
  if (fadeOut <= 0) return;
  const float clipLength = source->Clip() ? source->Clip()->Length() : 0.0f;
  // A 3 second clip with fade.y 0.5 starts fading at 2.5. A loop fades only after StopPlay has set
  // the flag.
  if (!source->Loop() && clipLength - source->Time() <= fadeOut) isFadingOut = true;

  if (source->IsPlaying() && isFadingOut) {
    fadingOutTimer += deltaTime;
    // Written after the fade-in, so it wins when both run in one frame; 0.1 of 0.5 seconds gives
    // 0.8.
    fadeVolumeMultiplier = std::max((fadeOut - fadingOutTimer) / fadeOut, 0.0f);
    ApplyVolume();
    if (fadingOutTimer >= fadeOut) {
      isFadingOut = false;
      fadingOutTimer = 0;
      OnAudioFinishPlaying();
      source->Stop();
    }
  }
}

}  // namespace clackworks
