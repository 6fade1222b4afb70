#pragma once
// Shared pieces of the game's test fixtures: holders made from bare templates, the game's audio
// manager over a test mixer, and the voices it has handed out.
#include <memory>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace testing_support {

// A resource template `name` that makes a bare object with the holder component T.
template <class T>
void RegisterTestHolder(platform::World& world, const char* name) {
  world.RegisterTemplate(name, [name](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* root = w.Create(name, parent);
    root->AddComponent<T>();
    return root;
  });
}

// Registers the voice template "Audio Unit" and the resource template "SYS Audio Manager" (with
// its "Playing" and "Idle" children) over `mixer`.
inline void RegisterTestAudioManager(platform::World& world, std::shared_ptr<platform::AudioMixer> mixer) {
  world.RegisterTemplate("Audio Unit", [](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* voice = w.Create("Audio Unit", parent);
    voice->AddComponent<platform::AudioSource>();
    voice->AddComponent<clackworks::AudioUnit>();
    return voice;
  });
  world.RegisterTemplate(clackworks::AudioManager::kTemplateName,
                         [mixer](platform::World& w, platform::Transform* parent) {
                           platform::SceneObject* root = w.Create(clackworks::AudioManager::kTemplateName, parent);
                           w.Create("Playing", &root->transform());
                           w.Create("Idle", &root->transform());
                           root->AddComponent<clackworks::AudioManager>([&](clackworks::AudioManager& m) {
                             m.audioMixer = mixer;
                             m.audioUnitPrefab = *w.FindTemplate("Audio Unit");
                           });
                           return root;
                         });
}

// The voices the audio manager has handed out and not yet taken back; only those of `sound`
// when one is given.
inline std::vector<clackworks::AudioUnit*> PlayingVoices(const clackworks::AudioData* sound = nullptr) {
  std::vector<clackworks::AudioUnit*> voices;
  if (!clackworks::AudioManager::instance) return voices;
  platform::Transform* playing = clackworks::AudioManager::instance->transform().Find("Playing");
  if (!playing) return voices;
  for (platform::Transform* child : playing->Children())
    if (auto* unit = child->sceneObject().GetComponent<clackworks::AudioUnit>(); unit && (!sound || unit->AudioData() == sound))
      voices.push_back(unit);
  return voices;
}

}  // namespace testing_support
