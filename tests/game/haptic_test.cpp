// The haptic holder: made on first use, and plays presets only while it is enabled.
#include <gtest/gtest.h>

#include <vector>

#include "game/haptic_manager.h"
#include "platform/packages/haptics.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameWorld;
using platform::HapticPreset;

namespace {

TEST(HapticManager, IsMadeOnceFromItsTemplateAndKeptAcrossScenes) {
  GameWorld world;
  // The other scene is built empty, so a holder found after loading it must have survived the
  // change of scene.
  world.RegisterScene("Other", [](platform::World&) {});
  HapticManager* haptics = HapticManager::Instance();
  ASSERT_NE(haptics, nullptr);
  EXPECT_EQ(HapticManager::instance.get(), haptics);
  EXPECT_EQ(haptics->sceneObject().Name(), HapticManager::kTemplateName);
  ASSERT_TRUE(world.LoadScene("Other"));
  EXPECT_EQ(HapticManager::Instance(), haptics);
}

TEST(HapticManager, TriggerPlaysThePresetOnlyWhileEnabled) {
  GameWorld world;
  HapticManager& haptics = *HapticManager::Instance();
  // A reference to the running service, so later triggers show up in it without fetching it again.
  const auto& played = world.Get<platform::Haptics>();

  haptics.Trigger(HapticPreset::LightImpact);
  // The preset None leaves no entry in the list, so one entry is expected after two calls.
  haptics.Trigger(HapticPreset::None);  // plays nothing
  EXPECT_EQ(played.Played(), std::vector<HapticPreset>{HapticPreset::LightImpact});

  // A trigger while disabled is lost, not queued: after enabling again the list holds one
  // HeavyImpact, from the later call, and not two.
  haptics.SetEnabled(false);
  haptics.Trigger(HapticPreset::HeavyImpact);
  EXPECT_EQ(played.Played().size(), 1u);

  haptics.SetEnabled(true);
  haptics.Trigger(HapticPreset::HeavyImpact);
  EXPECT_EQ(played.Played(),
            (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::HeavyImpact}));
}

}  // namespace
