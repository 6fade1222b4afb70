// The mixer's groups and exposed parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/audio_mixer.h"

using namespace platform;

namespace {

// Every parameter gets a fresh mixer, so a value left by an earlier one cannot hide a mix-up.
TEST(AudioMixer, EachExposedParameterSetsItsOwnGroupOnly) {
  const std::pair<const char*, const char*> exposed[] = {{"Sound FX Volume", "SoundFX"},
                                                         {"Music Volume", "Music"},
                                                         {"UI Volume", "UI"},
                                                         {"Env Volume", "Env"},
                                                         {"Overlay Music Volume", "OverlayMusic"}};
  for (const auto& [parameter, group] : exposed) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.SetFloat(parameter, -35)) << parameter;
    float read = 0;
    ASSERT_TRUE(mixer.GetFloat(parameter, read));
    EXPECT_EQ(read, -35);
    for (const auto& [otherParameter, other] : exposed) {
      // Only the group paired with the parameter may read -35; the other four must still be at 0
      // dB.
      const float expected = std::string(other) == group ? -35.0f : 0.0f;
      EXPECT_EQ(mixer.Group(other)->VolumeDecibels(), expected) << parameter << " touched " << other;
    }
  }
}

// The first name is not an exposed parameter and the second differs from a real one only in case.
// A failed GetFloat must leave the caller's variable alone, hence the 7.
TEST(AudioMixer, UnknownParameterChangesNothing) {
  AudioMixer mixer;
  float read = 7;
  EXPECT_FALSE(mixer.SetFloat("Master Volume", -10));
  EXPECT_FALSE(mixer.GetFloat("music volume", read));
  EXPECT_EQ(read, 7);
  for (const auto& group : mixer.FindMatchingGroups("")) EXPECT_EQ(group->VolumeDecibels(), 0);
}

TEST(AudioMixer, GainFollowsDecibelsDownToSilence) {
  const std::pair<float, float> cases[] = {
      {0, 1},   {-6, 0.50119f}, {-20, 0.1f}, {-70, 3.1623e-4f}, {-79.9f, 1.0116e-4f},
      {-80, 0}, {-200, 0},      {6, 1.9953f}};
  for (const auto& [decibels, gain] : cases) {
    AudioMixer mixer;
    mixer.SetFloat("Music Volume", decibels);
    // The added 1e-9 keeps a usable tolerance for the cases whose gain is 0.
    EXPECT_NEAR(mixer.Group("Music")->Gain(), gain, gain * 1e-3f + 1e-9f) << decibels << " dB";
  }
  AudioMixer mixer;
  // NaN must not reach the group, whose volume still reads 0 dB afterwards.
  mixer.SetFloat("Music Volume", NAN);
  EXPECT_EQ(mixer.Group("Music")->VolumeDecibels(), 0);
  // Values above the upper limit are held at it.
  mixer.SetFloat("Music Volume", 100);
  EXPECT_EQ(mixer.Group("Music")->VolumeDecibels(), kLoudestDecibels);
}

TEST(AudioMixer, FindsGroupsByPath) {
  AudioMixer mixer;
  auto names = [&](std::string_view path) {
    std::vector<std::string> out;
    for (const auto& group : mixer.FindMatchingGroups(path)) out.push_back(group->Name());
    return out;
  };
  // A path matches by substring, so "Music" also finds "OverlayMusic".
  EXPECT_EQ(names("Music"), (std::vector<std::string>{"Music", "OverlayMusic"}));
  EXPECT_EQ(names("Master/UI"), (std::vector<std::string>{"UI"}));
  // Six is the master itself plus its five children, whose paths begin with "Master/".
  EXPECT_EQ(names("Master").size(), 6u);
  EXPECT_TRUE(names("Voice").empty());
  EXPECT_EQ(mixer.Group("UI")->Path(), "Master/UI");
  // Looking up an unknown group by name gives null, so callers have to check before using it.
  EXPECT_EQ(mixer.Group("Voice"), nullptr);
}

}  // namespace
