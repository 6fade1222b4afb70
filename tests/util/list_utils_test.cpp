/*
 * Checks random picks and shuffles of lists, and which random generator each one consumes. Picks
 * draw from the engine's generator and shuffles from a separate one. Tests copy a generator's
 * state beforehand and compare it afterwards, so even a single stray draw shows up.
 */
#include "util/list_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

// True when `generator` has drawn nothing since `before` was copied from it.
bool DrewNothing(const platform::RandomGenerator& before, const platform::RandomGenerator& generator) {
  // Drawing from copies leaves the generators under test where they were, so the check itself does
  // not disturb later draws.
  platform::RandomGenerator a = before, b = generator;
  return a.NextUInt() == b.NextUInt() && a.NextUInt() == b.NextUInt();
}

class ListUtilsTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  // A reference to the live generator, so tests must copy it to get a snapshot; world is declared
  // first and therefore exists before this is bound.
  platform::RandomGenerator& engine = platform::Random::Generator();
};

TEST_F(ListUtilsTest, RandomOfAnEmptyOrMissingListIsTheEmptyValueAndDrawsNothing) {
  const platform::RandomGenerator before = engine;
  EXPECT_EQ(ListUtils::Random(std::vector<std::string>{}), "");
  EXPECT_EQ(ListUtils::Random(std::vector<int>{}), 0);
  EXPECT_EQ(ListUtils::Random(static_cast<const std::vector<int>*>(nullptr)), 0);
  EXPECT_TRUE(DrewNothing(before, engine));
}

TEST_F(ListUtilsTest, RandomPicksEveryIndexFromTheEngineGenerator) {
  const std::vector<std::string> list = {"a", "b", "c", "d"};
  std::map<std::string, int> seen;
  // With 400 draws over four entries, about 100 each are expected, so a missing entry points to an
  // index that cannot be reached.
  for (int i = 0; i < 400; ++i) ++seen[ListUtils::Random(list)];
  EXPECT_EQ(seen.size(), 4u);

  platform::Random::InitState(11);  // the same seed gives the same picks
  const std::string first = ListUtils::Random(list);
  platform::Random::InitState(11);
  EXPECT_EQ(ListUtils::Random(&list), first);
}

TEST_F(ListUtilsTest, ShuffleOfZeroOrOneElementsDrawsNothing) {
  const platform::RandomGenerator before = ListUtils::ShuffleGenerator();
  std::vector<int> empty;
  std::vector<int> one = {42};
  ListUtils::Shuffle(empty);
  ListUtils::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{42});
  EXPECT_TRUE(DrewNothing(before, ListUtils::ShuffleGenerator()));
}

TEST_F(ListUtilsTest, ShuffleGivesEveryOrderEquallyFromItsOwnGenerator) {
  const platform::RandomGenerator engineBefore = engine;
  // A fixed seed makes the counts below the same on each run.
  ListUtils::ShuffleGenerator().Seed(5);
  std::map<std::vector<char>, int> orders;
  constexpr int kShuffles = 6000;
  for (int i = 0; i < kShuffles; ++i) {
    std::vector<char> list = {'a', 'b', 'c'};
    ListUtils::Shuffle(list);
    ++orders[list];
  }
  // A draw over 0 .. n - 2 (a common slip) reaches only the two rotations.
  ASSERT_EQ(orders.size(), 6u);
  // Six orders share 6000 shuffles, so each should come near 1000, with 200 either way allowed.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, kShuffles / 6, kShuffles / 30);
  EXPECT_TRUE(DrewNothing(engineBefore, engine));  // the engine's generator is left alone

  std::vector<int> many(50);
  for (int i = 0; i < 50; ++i) many[static_cast<std::size_t>(i)] = i;
  std::vector<int> shuffled = many;
  ListUtils::Shuffle(shuffled);
  EXPECT_NE(shuffled, many);
  // Sorting must restore 0 to 49, which fails if the shuffle lost or duplicated an element.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);  // a permutation
}

}  // namespace
}  // namespace clackworks
