/*
 * Builds the game's audio objects from code, so tests need no assets, and finds the voices in use.
 * The voices are read from the scene tree, as children of the manager's "Playing" object, so that
 * name must match in both functions.
 */
#include "tests/support/game_test_support.h"

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace testing_support {

void RegisterTestAudioManager(platform::World& world, std::shared_ptr<platform::AudioMixer> mixer) {
  world.RegisterTemplate("Audio Unit", [](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* voice = w.Create("Audio Unit", parent);
    voice->AddComponent<platform::AudioSource>();
    voice->AddComponent<clackworks::AudioUnit>();
    return voice;
  });
  // The captured shared pointer keeps the mixer alive for as long as the template exists.
  world.RegisterTemplate(
      clackworks::AudioManager::kTemplateName, [mixer](platform::World& w, platform::Transform* parent) {
        platform::SceneObject* root = w.Create(clackworks::AudioManager::kTemplateName, parent);
        w.Create("Playing", &root->transform());
        w.Create("Idle", &root->transform());
        root->AddComponent<clackworks::AudioManager>([&](clackworks::AudioManager& m) {
          m.audioMixer = mixer;
          // Looked up when the manager is made, so the voice template must be registered by then.
          m.audioUnitPrefab = *w.FindTemplate("Audio Unit");
        });
        return root;
      });
}

std::vector<clackworks::AudioUnit*> PlayingVoices(const clackworks::AudioData* sound) {
  std::vector<clackworks::AudioUnit*> voices;
  // No manager simply means no voices.
  if (!clackworks::AudioManager::instance) return voices;
  platform::Transform* playing = clackworks::AudioManager::instance->transform().Find("Playing");
  if (!playing) return voices;
  for (platform::Transform* child : playing->Children())
    if (auto* unit = child->sceneObject().GetComponent<clackworks::AudioUnit>();
        unit && (!sound || unit->AudioData() == sound))
      voices.push_back(unit);
  return voices;
}

}  // namespace testing_support
