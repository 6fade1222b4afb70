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
#include "platform/audio/audio_clip.h"
#include "tests/support/headless_world.h"

namespace platform {
class AudioMixer;
}

namespace audio_fixture {

inline constexpr int kRate = 8000;

platform::AudioClipRef SineClip(float seconds, float hz = 440);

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
  std::shared_ptr<platform::AudioMixer> mixer;
  ManagerSetup setup;
  std::vector<std::unique_ptr<clackworks::AudioData>> sounds;

  AudioTest();

  // A sound of one sine clip, `seconds` long, played flat to the SoundFX group.
  clackworks::AudioData& Sound(float seconds = 0.5f,
                               const std::function<void(clackworks::AudioData&)>& tweak = {});

  static clackworks::AudioManager& Manager() { return *clackworks::AudioManager::Instance(); }

  // The name of the object a voice hangs under ("" at the scene root).
  static std::string ParentName(const clackworks::AudioUnit& unit);
  static bool InUse(const clackworks::AudioUnit& unit) { return unit.sceneObject().ActiveSelf(); }

  // Steps frames of `frame` seconds until the voice is handed back (or `limit` seconds pass);
  // returns the seconds of game time from now to the frame that handed it back.
  double SecondsUntilHandedBack(const platform::Ref<clackworks::AudioUnit>& unit, double frame = 0.01,
                                double limit = 10);
};

}  // namespace audio_fixture
