// The player's money: the setter and its change event, additions that never wrap, and the
// running money that outlives the run.
#include <gtest/gtest.h>

#include <limits>

#include "game/app_manager.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "platform/packages/save_store.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_folder.h"

using namespace clackworks;
using game_fixture::GameTest;
using game_fixture::GameWorld;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The counter and the handler both see each raise: setting 5 and then 0 raises once each, while
// repeating 5 or adding 0 leaves the value as it was and raises nothing.
TEST_F(GameTest, MoneyChangedIsRaisedOnlyWhenTheValueChanges) {
  world.Frames(1);
  auto changes = world.CountEvents(Events::MONEY_CHANGED);
  AppManager& app = world.App();
  // Starts at -1, a value the money never takes here, so a handler that did not run cannot pass
  // for one that read the money.
  int seenInHandler = -1;
  world.Bus().Subscribe(
      Events::MONEY_CHANGED, [&] { seenInHandler = app.Money(); }, "");

  app.SetMoney(5);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(seenInHandler, 5);  // stored before the raise
  app.SetMoney(5);
  EXPECT_EQ(*changes, 1);
  app.SetMoney(0);
  EXPECT_EQ(*changes, 2);
  app.AddMoney(0);
  EXPECT_EQ(*changes, 2);
}

TEST(MoneyAddition, HoldsWithinThe32BitRange) {
  // Both ends clamp: kMax - 1 plus 4 would be three past the top and stays at kMax, and kMin + 1
  // minus 5 stays at kMin. The last case adds the two extremes, whose sum of -1 fits and must not
  // be clamped.
  const struct {
    int32_t a, b, sum;
  } cases[] = {{1, 2, 3},          {kMax - 1, 1, kMax},  {kMax - 1, 4, kMax},
               {kMax, kMax, kMax}, {kMin + 1, -5, kMin}, {-10, 4, -6},
               {kMax, kMin, -1}};
  for (const auto& c : cases) EXPECT_EQ(AppManager::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST_F(GameTest, AClackPastTheMaximumLeavesTheMaximum) {
  world.Frames(1);
  AppManager& app = world.App();
  platform::Ref<Lato> toy = world.MakeToy(world.Create("Hanger")->transform(), true);
  toy->SetLevel(29);  // 2^30 per clack
  // Leaves room for only 10, so a single clack of 2^30 overshoots. Counting starts after this
  // call, which keeps the setup's own change out of the count.
  app.SetMoney(kMax - 10);
  auto changes = world.CountEvents(Events::MONEY_CHANGED);

  toy->OnSphereCollide({0, 0, 0});
  EXPECT_EQ(app.Money(), kMax);
  EXPECT_EQ(*changes, 1);
  // The money is already at the maximum, so this clack stores the same value and raises no second
  // event.
  toy->OnSphereCollide({0, 0, 0});
  EXPECT_EQ(app.Money(), kMax);
  EXPECT_EQ(*changes, 1);
}

// ---- The money of a run outlives it

struct GameRun {
  GameWorld world;
  game_fixture::GameScene scene;
  // The folder is set before the scene is built and the frames run, so the run reads and writes
  // its money there.
  explicit GameRun(const std::filesystem::path& dataFolder) {
    world.Get<platform::SaveStore>().SetFolder(dataFolder);
    scene = world.BuildScene();
    world.Frames(2);
  }
};

TEST(MoneyAcrossRuns, EarnedAndSpentMoneySurvivesQuitAndRestart) {
  testing_support::TempFolder dataFolder;
  {
    // Each run sits in its own block, so its world is destroyed before the next one opens the same
    // folder.
    GameRun first(dataFolder.Path());
    EXPECT_EQ(first.world.App().Money(), 0);
    first.world.App().AddMoney(50);
    first.scene.gameManager->AddLatoItem();  // -20
    first.world.Quit();
  }
  {
    GameRun second(dataFolder.Path());
    EXPECT_EQ(second.world.App().Money(), 30);
    // Spends the money down to 0. The third run must then find a stored 0, not the 30 the second
    // run began with.
    second.world.App().AddMoney(-30);
    second.world.Quit();
  }
  GameRun third(dataFolder.Path());
  EXPECT_EQ(third.world.App().Money(), 0);
}

// A run that is killed without a quit keeps what the last autosave or focus loss stored.
TEST(MoneyAcrossRuns, AutosaveAndFocusLossKeepMoneyOfARunThatNeverQuits) {
  testing_support::TempFolder dataFolder;
  {
    GameRun killed(dataFolder.Path());
    killed.world.App().AddMoney(70);
    // Half a second beyond the interval makes sure one autosave has happened, with the 70 in it.
    killed.world.Seconds(AppManager::kAutosaveSeconds + 0.5);
    killed.world.App().AddMoney(5);  // after the autosave: lost with the run
  }
  {
    GameRun second(dataFolder.Path());
    EXPECT_EQ(second.world.App().Money(), 70);
    second.world.App().AddMoney(11);
    // Losing focus is the only store in this run after the 11 is added, so the 81 below can come
    // from nowhere else.
    second.world.SetFocus(false);
  }
  GameRun third(dataFolder.Path());
  EXPECT_EQ(third.world.App().Money(), 81);
}

TEST(MoneyAcrossRuns, AQuitBeforeTheGameTookTheStoredMoneyKeepsIt) {
  testing_support::TempFolder dataFolder;
  {
    GameWorld world;
    world.Get<platform::SaveStore>().SetFolder(dataFolder.Path());
    PlayerData stored;
    stored.money = 300;
    // Written straight to the store, after the folder is set, so the 300 exists before any manager
    // does.
    stored.Save();
    AppManager::Instance();  // no game scene: the money is never taken
    // The manager's own money was never loaded; this quit must not write it over the stored 300.
    world.Quit();
  }
  GameRun next(dataFolder.Path());
  EXPECT_EQ(next.world.App().Money(), 300);
}

}  // namespace
