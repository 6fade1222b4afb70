#pragma once
// The game's audio manager for tests: registers the voice template "Audio Unit" and the
// resource template "SYS Audio Manager" (with its "Playing" and "Idle" children) over `mixer`.
#include <memory>

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace testing_support {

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

}  // namespace testing_support
