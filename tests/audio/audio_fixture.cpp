/*
 * Builds what the audio tests share. The constructor registers two templates, a voice and the
 * audio manager, and the manager's template looks up the voice's when it is instantiated. Sound
 * makes short definitions on synthesized clips and keeps them in the fixture, while
 * SecondsUntilHandedBack steps the world to time how long a voice stays in use.
 */
#include "tests/audio/audio_fixture.h"

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"

namespace audio_fixture {

// Rendered at kRate, so half a second is about 4000 samples, and scaled to half amplitude.
platform::AudioClipRef SineClip(float seconds, float hz) {
  auto samples = platform::synth::Tone(platform::synth::Wave::Sine, seconds, hz, kRate);
  platform::synth::Scale(samples, 0.5f);
  return platform::synth::ToClip("sine", samples, kRate);
}

AudioTest::AudioTest() : mixer(std::make_shared<platform::AudioMixer>()) {
  world.RegisterTemplate("Audio Unit", [](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* voice = w.Create("Audio Unit", parent);
    voice->AddComponent<platform::AudioSource>();
    voice->AddComponent<clackworks::AudioUnit>();
    return voice;
  });
  world.RegisterTemplate(clackworks::AudioManager::kTemplateName,
                         [this](platform::World& w, platform::Transform* parent) {
                           platform::SceneObject* root = w.Create("SYS Audio Manager", parent);
                           // With withAreas off the manager starts without its two child objects,
                           // so a test can see how it copes.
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
                             // The lookup result is dereferenced unchecked, so "Audio Unit" has to
                             // be registered before a manager is instantiated.
                             m.audioUnitPrefab = *w.FindTemplate("Audio Unit");
                             m.playQueueGap = setup.playQueueGap;
                             m.playQueueMaxLength = setup.playQueueMaxLength;
                           });
                           return root;
                         });
}

clackworks::AudioData& AudioTest::Sound(float seconds,
                                        const std::function<void(clackworks::AudioData&)>& tweak) {
  // Each sound has its own heap allocation, so references handed out earlier stay valid when the
  // vector grows.
  auto sound = std::make_unique<clackworks::AudioData>();
  sound->clips = {SineClip(seconds)};
  sound->mixerGroup = mixer->Group("SoundFX");
  sound->spatialBlend = 0;
  // Runs last, so a test can override any of the values set above. An empty function is skipped.
  if (tweak) tweak(*sound);
  sounds.push_back(std::move(sound));
  return *sounds.back();
}

std::string AudioTest::ParentName(const clackworks::AudioUnit& unit) {
  platform::Transform* parent = unit.transform().Parent();
  return parent ? parent->sceneObject().Name() : "";
}

double AudioTest::SecondsUntilHandedBack(const platform::Ref<clackworks::AudioUnit>& unit, double frame,
                                         double limit) {
  // The reference is tested again before each frame, because a voice may be destroyed instead of
  // deactivated. Time is counted in whole frames: with frames of 0.01, a voice that ends after
  // 0.015 seconds gives about 0.02. A voice already out of use gives 0, and a result that reaches
  // `limit` can mean it was never handed back.
  const double start = world.Clock().time;
  while (unit && InUse(*unit) && world.Clock().time - start < limit) world.Step(frame);
  return world.Clock().time - start;
}

}  // namespace audio_fixture
