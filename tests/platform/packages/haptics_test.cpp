/*
 * Checks that a played preset is both recorded by the haptics object and passed on to its backend,
 * and that values which stand for no effect do neither.
 */
#include "platform/packages/haptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

class FakeBackend : public HapticsBackend {
 public:
  explicit FakeBackend(std::vector<HapticPreset>& felt) : felt_(felt) {}
  void Play(HapticPreset preset) override { felt_.push_back(preset); }

 private:
  // A reference to the test's own vector, because the backend is handed over to Haptics and the
  // test keeps no pointer to it. The vector must live until the last Play.
  std::vector<HapticPreset>& felt_;
};

TEST(Haptics, PlaysPresetsThroughTheBackendAndRecordsThem) {
  Haptics haptics;
  haptics.Play(HapticPreset::Selection);  // no backend yet: recorded, nothing felt
  std::vector<HapticPreset> felt;
  haptics.SetBackend(std::make_unique<FakeBackend>(felt));
  haptics.Play(HapticPreset::HeavyImpact);
  haptics.Play(HapticPreset::SoftImpact);

  EXPECT_EQ(haptics.Played(), (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::HeavyImpact,
                                                         HapticPreset::SoftImpact}));
  EXPECT_EQ(felt, (std::vector<HapticPreset>{HapticPreset::HeavyImpact, HapticPreset::SoftImpact}));
}

TEST(Haptics, NoneAndUnknownPresetsPlayNothing) {
  Haptics haptics;
  std::vector<HapticPreset> felt;
  haptics.SetBackend(std::make_unique<FakeBackend>(felt));
  // The casts make presets from raw numbers, including a negative and a very large one, as could
  // happen with a stored value. They must be dropped before the record as well as before the
  // backend.
  for (int32_t value : {9, 10, -1, 1000}) haptics.Play(static_cast<HapticPreset>(value));
  EXPECT_TRUE(haptics.Played().empty());
  EXPECT_TRUE(felt.empty());
}

}  // namespace
}  // namespace platform
