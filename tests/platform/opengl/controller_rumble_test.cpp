// The controller rumble behind the haptics package: every preset but None is a pulse, heavier
// impacts shake harder, and with no controller attached presets play nothing and say nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/packages/haptics.h"
#include "platform/window/controller_rumble.h"

namespace {

using platform::ControllerRumble;
using platform::HapticPreset;

// Adds both parts of the pulse and leaves its length out, so the comparisons below are about force
// alone.
float Strength(HapticPreset preset) {
  const ControllerRumble::Pulse p = ControllerRumble::PulseFor(preset);
  return p.low + p.high;
}

TEST(ControllerRumble, EveryPresetButNoneIsAPulseAndHeavierImpactsShakeHarder) {
  // None has to stay the last enumerator: the loop takes the values below it as the presets, and
  // one placed after it would go unchecked.
  for (int value = 0; value < static_cast<int>(HapticPreset::None); ++value) {
    const ControllerRumble::Pulse pulse = ControllerRumble::PulseFor(static_cast<HapticPreset>(value));
    EXPECT_GT(pulse.milliseconds, 0u) << value;
    EXPECT_GT(pulse.low + pulse.high, 0) << value;
    EXPECT_LE(pulse.milliseconds, 250u) << "a tap, not a buzz: " << value;
  }
  for (HapticPreset nothing :
       {HapticPreset::None, static_cast<HapticPreset>(42), static_cast<HapticPreset>(-1)})
    EXPECT_EQ(ControllerRumble::PulseFor(nothing).milliseconds, 0u);
  EXPECT_LT(Strength(HapticPreset::LightImpact), Strength(HapticPreset::MediumImpact));
  EXPECT_LT(Strength(HapticPreset::MediumImpact), Strength(HapticPreset::HeavyImpact));
}

TEST(ControllerRumble, WithoutAControllerPresetsPlayNothingAndSayNothing) {
  // Opened before the backend exists, so that lines logged while it is made are caught too.
  platform::ScopedLogCapture log;
  platform::Haptics haptics;
  auto backend = std::make_unique<ControllerRumble>();
  // Haptics takes over the backend, so a plain pointer is kept to ask it about controllers; it
  // must not outlive haptics.
  ControllerRumble* rumble = backend.get();
  haptics.SetBackend(std::move(backend));
  for (int value = 0; value <= static_cast<int>(HapticPreset::None); ++value)
    haptics.Play(static_cast<HapticPreset>(value));
  if (rumble->HasController()) GTEST_SKIP() << "a controller is attached here";
  // Nine requests are the values 0 to 8, with None, the last, recorded like the others.
  EXPECT_EQ(haptics.Played().size(), 9u) << "the game's requests are still recorded";
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
