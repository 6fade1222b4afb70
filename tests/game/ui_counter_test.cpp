// The money counter: on MONEY_CHANGED it plays the up tween and the add sound for a rise, the
// down tween for a fall, nothing for an equal value, and writes the money with thousands
// separators.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "tests/game/screen_fixture.h"

namespace {

using screen_fixture::kDownScale;
using screen_fixture::kUpScale;
using screen_fixture::ScreenTest;
using screen_fixture::ScreenWorld;

struct CountCase {
  const char* name;
  std::int32_t from;
  std::int32_t to;
  float popScale;  // the text's scale right after the change: the start of the tween played
  bool sound;
  const char* text;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class UICounterTest : public ScreenTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(UICounterTest, FollowsTheMoneyWithTweensSoundAndGroupedDigits) {
  const CountCase& c = GetParam();
  world.assets.playerData->money = c.from;
  world.Seconds(0.5);  // the start-up money is shown and its tween has ended
  ASSERT_EQ(screen.money->Count(), c.from);
  ASSERT_FLOAT_EQ(CounterScale(), 1.0f);
  const std::size_t voices = ScreenWorld::VoicesOf(world.coin.get()).size();

  if (c.to == c.from) world.Bus().Raise(clackworks::Events::MONEY_CHANGED);  // a raise with no change
  else world.App().SetMoney(c.to);

  EXPECT_FLOAT_EQ(CounterScale(), c.popScale);
  EXPECT_EQ(ScreenWorld::VoicesOf(world.coin.get()).size(), voices + (c.sound ? 1 : 0));
  EXPECT_EQ(screen.money->Count(), c.to);
  EXPECT_EQ(screen.moneyText->Text(), c.text);

  world.Seconds(0.5);
  EXPECT_FLOAT_EQ(CounterScale(), 1.0f);  // the tween settles back
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UICounterTest,
    ::testing::Values(CountCase{"ClackRise", 100, 102, kUpScale, true, "102"},
                      CountCase{"PurchaseFall", 102, 82, kDownScale, false, "82"},
                      CountCase{"SameValue", 82, 82, 1.0f, false, "82"},
                      CountCase{"Thousands", 999, 1234567, kUpScale, true, "1,234,567"},
                      CountCase{"Maximum", 5, 2147483647, kUpScale, true, "2,147,483,647"},
                      CountCase{"NegativeFall", 1000, -1500, kDownScale, false, "-1,500"}),
    [](const ::testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

TEST(UICounterBareTest, ACounterWithoutTextTweensOrSoundStillCounts) {
  testing_support::HeadlessWorld world;
  auto* counter = world.Create("Counter")->AddComponent<clackworks::UICounter>();
  counter->SetCount(5);
  counter->SetCount(3);
  EXPECT_EQ(counter->Count(), 3);
}

}  // namespace
