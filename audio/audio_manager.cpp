/*
 * Hands out voices for sound definitions and keeps the mixer volumes. The Play overloads all end
 * in the one that checks the definition, takes a voice from GetAudioUnit, sets it up and starts
 * it; ReleaseAudioUnit is the way back. With pooling on, voices move between two child objects,
 * Playing and Idle, and the maxVoices limit is counted from the children of Playing. Awake builds
 * the pool, so until it has run voices are created and destroyed singly.
 */
#include "audio/audio_manager.h"

#include <cmath>
#include <string>

#include "platform/core/facades.h"
#include "platform/core/log.h"

namespace clackworks {

using platform::Ref;
using platform::Transform;

Ref<AudioManager> AudioManager::instance;

// ---- The current manager

AudioManager* AudioManager::Instance() {
  platform::World* world = platform::World::CurrentOrNull();
  if (!world) return nullptr;
  // A manager left over from another world does not count; a new one is then made from the
  // template in the current world.
  if (instance && &instance->world() == world) return instance.get();
  const platform::Template* made = world->FindTemplate(kTemplateName);
  if (!made) {
    platform::Log::Error(std::string("AudioManager: there is no resource template \"") + kTemplateName +
                         "\"");
    return nullptr;
  }
  platform::SceneObject* object = world->Instantiate(*made);
  AudioManager* manager = object ? object->GetComponent<AudioManager>() : nullptr;
  if (!manager) {
    platform::Log::Error(std::string("AudioManager: the template \"") + kTemplateName +
                         "\" holds no AudioManager");
    if (object) world->Destroy(*object);
    return nullptr;
  }
  instance = manager;
  return manager;
}

// Copies the authored settings only. The pool and the two cached areas belong to one manager: the
// pool's callbacks capture this, so a copy builds its own pool in Awake.
AudioManager::AudioManager(const AudioManager& other)
    : Component(other),
      category(other.category),
      enablePooling(other.enablePooling),
      poolSizeMin(other.poolSizeMin),
      poolSizeMax(other.poolSizeMax),
      audioMixer(other.audioMixer),
      musicVolume(other.musicVolume),
      sfxVolume(other.sfxVolume),
      envVolume(other.envVolume),
      audioUnitPrefab(other.audioUnitPrefab),
      playQueueGap(other.playQueueGap),
      playQueueMaxLength(other.playQueueMaxLength) {}

void AudioManager::Awake() {
  instance = this;
  pool = std::make_unique<platform::ObjectPool<Ref<AudioUnit>>>(
      [this] { return Pool_Create(); }, [this](const Ref<AudioUnit>& unit) { Pool_Get(unit); },
      [this](const Ref<AudioUnit>& unit) { Pool_Release(unit); },
      [this](const Ref<AudioUnit>& unit) { Pool_Destroy(unit); }, poolSizeMin, poolSizeMax);
  // The idle list and the idle area hold at most poolSizeMax voices: room for them from the
  // start, so a frame in which more voices end than ever before does not allocate.
  pool->Reserve(poolSizeMax);
  if (Transform* idle = IdleArea()) idle->ReserveChildren(poolSizeMax);
}

// ---- Volumes

float AudioManager::VolumeToDecibels(float value) {
  // Maps 0..1 linearly onto -70..0 dB: 0 gives -70, 0.5 gives -35, and anything from 1 up gives 0.
  if (value < 0) return -70.0f;
  return 70.0f * std::min(value, 1.0f) - 70.0f;
}

void AudioManager::SetMixer(std::string_view parameter, float value) {
  if (audioMixer) audioMixer->SetFloat(parameter, VolumeToDecibels(value));
}

void AudioManager::SetMusicVolume(float value) {
  // NaN would pass through the limits in VolumeToDecibels and reach the mixer, so the old volume
  // stays.
  if (std::isnan(value)) return;
  musicVolume = value;
  SetMixer(AudioData::VolumeParameter(AudioData::MixerGroup::Music), value);
  SetMixer(AudioData::VolumeParameter(AudioData::MixerGroup::OverlayMusic), musicVolume);
}

void AudioManager::SetSfxVolume(float value) {
  if (std::isnan(value)) return;
  sfxVolume = value;
  SetMixer(AudioData::VolumeParameter(AudioData::MixerGroup::SoundFX), value);
  SetMixer(AudioData::VolumeParameter(AudioData::MixerGroup::UI), sfxVolume);
}

void AudioManager::SetEnvVolume(float value) {
  if (std::isnan(value)) return;
  envVolume = value;
  SetMixer(AudioData::VolumeParameter(AudioData::MixerGroup::Env), value);
}

// ---- Playing

Ref<AudioUnit> AudioManager::Play(Ref<AudioData> audioData, glm::vec3 position, float volume) {
  // A definition without clips would only hold a silent voice until its delay ran out.
  if (!audioData || audioData->clips.empty()) return {};
  if (audioData->maxVoices > 0 && PlayingVoicesOf(*audioData) >= audioData->maxVoices) return {};
  Ref<AudioUnit> unit = GetAudioUnit();
  if (!unit) return {};
  unit->SetAudioData(audioData);
  unit->SetVolume(volume);
  unit->SetPosition(position);
  // Started last, when definition, volume and position are already in place.
  unit->SetIsPlaying(true);
  return unit;
}

Ref<AudioUnit> AudioManager::Play(Ref<AudioData> audioData, float volume) {
  return Play(std::move(audioData), glm::vec3(0), volume);
}

Ref<AudioUnit> AudioManager::Play(Ref<AudioData> audioData) {
  return Play(std::move(audioData), glm::vec3(0), 1.0f);
}

Ref<AudioUnit> AudioManager::Play(std::string_view name) {
  if (!category) return {};
  return Play((*category)[name], glm::vec3(0), 1.0f);
}

// ---- Voices

int AudioManager::PlayingVoicesOf(const AudioData& audioData) {
  Transform* playing = PlayingArea();
  if (!playing) return 0;
  int count = 0;
  for (Transform* child : playing->Children()) {
    AudioUnit* unit = child->sceneObject().GetComponent<AudioUnit>();
    if (unit && unit->AudioData().get() == &audioData && unit->IsPlaying()) ++count;
  }
  return count;
}

Ref<AudioUnit> AudioManager::GetAudioUnit() {
  if (!enablePooling || !pool) return Pool_Create();
  // Idle voices destroyed from outside come back null; skip them.
  int idle = pool->CountInactive();
  // The idle count is read before the first Get, so at most idle + 1 tries are made. With two dead
  // voices in the pool the first two tries return null and the third finds it empty and creates
  // one; if creating fails too, the loop ends and the caller gets null.
  Ref<AudioUnit> unit = pool->Get();
  while (!unit && idle-- > 0) unit = pool->Get();
  return unit;
}

// Makes the same test as GetAudioUnit, so with enablePooling unchanged a pooled voice returns to
// the pool and a single one is destroyed.
void AudioManager::ReleaseAudioUnit(Ref<AudioUnit> audioUnit) {
  if (!audioUnit) return;
  if (enablePooling && pool) pool->Release(audioUnit);
  else Pool_Destroy(audioUnit);
}

Ref<AudioUnit> AudioManager::Pool_Create() {
  platform::SceneObject* object = world().Instantiate(audioUnitPrefab, nullptr);
  if (!object) return {};
  AudioUnit* unit = object->GetComponent<AudioUnit>();
  if (!unit) {
    platform::Log::Error("AudioManager: the voice template \"" + audioUnitPrefab.name +
                         "\" holds no AudioUnit");
    world().Destroy(*object);
    return {};
  }
  return unit;
}

void AudioManager::Pool_Get(const Ref<AudioUnit>& audioUnit) {
  // An idle voice destroyed meanwhile reaches this as null; GetAudioUnit then drops it and tries
  // again.
  if (!audioUnit) return;
  audioUnit->transform().SetParent(PlayingArea());
  audioUnit->sceneObject().SetActive(true);
}

void AudioManager::Pool_Release(const Ref<AudioUnit>& audioUnit) {
  if (!audioUnit) return;
  // Switched off before the move, the mirror of Pool_Get, so an active voice does not sit in the
  // idle area.
  audioUnit->sceneObject().SetActive(false);
  audioUnit->transform().SetParent(IdleArea());
}

void AudioManager::Pool_Destroy(const Ref<AudioUnit>& audioUnit) {
  if (audioUnit) world().Destroy(audioUnit->sceneObject());
}

Transform* AudioManager::PlayingArea() { return Area(playingArea, "Playing"); }

Transform* AudioManager::IdleArea() { return Area(idleArea, "Idle"); }

Transform* AudioManager::Area(Ref<Transform>& cache, std::string_view name) {
  // A cached area that has been destroyed reads null and is looked up again by name among the
  // direct children; null comes back when none has that name.
  if (!cache) {
    for (Transform* child : transform().Children())
      if (child->sceneObject().Name() == name) {
        cache = child;
        break;
      }
  }
  return cache.get();
}

}  // namespace clackworks
