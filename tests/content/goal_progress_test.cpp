// The bar toward the next goal: it measures the money against the nearer of the next toy and the
// cheapest closed row, is full once that goal can be paid, and shows on the counter.
#include <gtest/gtest.h>

#include "content/scene/goal_progress.h"
#include "tests/content/content_fixture.h"

namespace {

using clackworks::content::GoalProgress;
using content_fixture::GameWorld;

TEST(GoalProgress, FillsTowardTheNearerOfTheNextToyAndTheCheapestClosedRow) {
  GameWorld world;
  world.Step(GameWorld::kFrame);
  GoalProgress& bar = *world.Named("Top Bar")->GetComponent<GoalProgress>();
  const int toy = world.Game().costPrice;  // 20
  EXPECT_EQ(bar.NextGoal(toy / 2), toy);
  EXPECT_FLOAT_EQ(bar.Progress(toy / 2), 0.5f);
  EXPECT_FLOAT_EQ(bar.Progress(toy), 1.0f) << "in reach: full";

  // A dear toy and a row within reach: the row is the nearer goal.
  world.Game().costPrice = 900;
  EXPECT_EQ(bar.NextGoal(600), 500);
  EXPECT_FLOAT_EQ(bar.Progress(250), 0.5f) << "500 for the row beats 900 for the toy";

  // A full board leaves the rows; with every row open too nothing is left.
  for (clackworks::Cell* cell : world.Cells()) cell->AddItem();
  world.Game().costPrice = 20;
  EXPECT_EQ(bar.NextGoal(100), 500);
  for (clackworks::LockArea* lock : world.Locks()) lock->UnlockLatoHangerGroup();
  EXPECT_FALSE(bar.NextGoal(100).has_value());
  EXPECT_FLOAT_EQ(bar.Progress(0), 1.0f);
}

TEST(GoalProgress, TheCounterBarShowsIt) {
  GameWorld world;
  world.Step(GameWorld::kFrame);
  world.SetMoney(world.Game().costPrice / 4);
  world.Seconds(0.1);  // the starter toy earns nothing that soon
  const platform::RectTransform* fill = platform::RectTransformOf(*world.Named("Goal Fill"));
  const platform::RectTransform* track = platform::RectTransformOf(*world.Named("Goal Track"));
  ASSERT_TRUE(fill && track);
  EXPECT_NEAR(fill->SizeDelta().x / track->SizeDelta().x, 0.25f, 0.05f);
  world.SetMoney(world.Game().costPrice);
  world.Seconds(1);
  EXPECT_NEAR(fill->SizeDelta().x, track->SizeDelta().x, 0.5f);
}

}  // namespace
