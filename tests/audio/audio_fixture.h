#pragma once
// A world with the "SYS Audio Manager" resource template: the manager with "Playing" and
// "Idle" children, a fresh mixer and a voice template (an AudioSource and an AudioUnit). The
// manager's authored values are read from `setup` when the template is instantiated, so a test
// changes them before the first play. Sounds are short sines made in code and owned here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_data.h"
#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"
#include "tests/support/headless_world.h"

namespace audio_fixture {

inline constexpr int kRate = 8000;

inline platform::AudioClipRef SineClip(float seconds, float hz = 440) {
  auto samples = platform::synth::Tone(platform::synth::Wave::Sine, seconds, hz, kRate);
  platform::synth::Scale(samples, 0.5f);
  return platform::synth::ToClip("sine", samples, kRate);
}

struct ManagerSetup {
  bool enablePooling = true;
  int poolSizeMin = 5;
  int poolSizeMax = 20;
  float playQueueGap = 0;
  int playQueueMaxLength = 0;
  bool withAreas = true;  // the "Playing" and "Idle" children
  platform::Ref<clackworks::AudioCategory> category;
};

class AudioTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  std::shared_ptr<platform::AudioMixer> mixer = std::make_shared<platform::AudioMixer>();
  ManagerSetup setup;
  std::vector<std::unique_ptr<clackworks::AudioData>> sounds;

  AudioTest() {
    world.RegisterTemplate("Audio Unit", [](platform::World& w, platform::Transform* parent) {
      platform::SceneObject* voice = w.Create("Audio Unit", parent);
      voice->AddComponent<platform::AudioSource>();
      voice->AddComponent<clackworks::AudioUnit>();
      return voice;
    });
    world.RegisterTemplate(clackworks::AudioManager::kTemplateName,
                           [this](platform::World& w, platform::Transform* parent) {
                             platform::SceneObject* root = w.Create("SYS Audio Manager", parent);
                             if (setup.withAreas) {
                               w.Create("Playing", &root->transform());
                               w.Create("Idle", &root->transform());
                             }
                             root->AddComponent<clackworks::AudioManager>([&](clackworks::AudioManager& m) {
                               m.category = setup.category;
                               m.enablePooling = setup.enablePooling;
                               m.poolSizeMin = setup.poolSizeMin;
                               m.poolSizeMax = setup.poolSizeMax;
                               m.audioMixer = mixer;
                               m.audioUnitPrefab = *w.FindTemplate("Audio Unit");
                               m.playQueueGap = setup.playQueueGap;
                               m.playQueueMaxLength = setup.playQueueMaxLength;
                             });
                             return root;
                           });
  }

  // A sound of one sine clip, `seconds` long, played flat to the SoundFX group.
  clackworks::AudioData& Sound(float seconds = 0.5f,
                               const std::function<void(clackworks::AudioData&)>& tweak = {}) {
    auto sound = std::make_unique<clackworks::AudioData>();
    sound->clips = {SineClip(seconds)};
    sound->mixerGroup = mixer->Group("SoundFX");
    sound->spatialBlend = 0;
    if (tweak) tweak(*sound);
    sounds.push_back(std::move(sound));
    return *sounds.back();
  }

  static clackworks::AudioManager& Manager() { return *clackworks::AudioManager::Instance(); }

  // The name of the object a voice hangs under ("" at the scene root).
  static std::string ParentName(const clackworks::AudioUnit& unit) {
    platform::Transform* parent = unit.transform().Parent();
    return parent ? parent->sceneObject().Name() : "";
  }
  static bool InUse(const clackworks::AudioUnit& unit) { return unit.sceneObject().ActiveSelf(); }

  // Steps frames of `frame` seconds until the voice is handed back (or `limit` seconds pass);
  // returns the seconds of game time from now to the frame that handed it back.
  double SecondsUntilHandedBack(const platform::Ref<clackworks::AudioUnit>& unit, double frame = 0.01,
                                double limit = 10) {
    const double start = world.Clock().time;
    while (unit && InUse(*unit) && world.Clock().time - start < limit) world.Step(frame);
    return world.Clock().time - start;
  }
};

}  // namespace audio_fixture
