// Locked areas, driven through the pointer: the press on the lock pays and reveals the group,
// and the unlock reports the mission change after the game start's mission 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/app_manager.h"
#include "game/lock_area.h"
#include "platform/canvas/text_label.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameTest;
using platform::Ref;

namespace {

// Builds one lock above the board with a hidden group behind it. Tests reach it through real
// presses at projected screen points, so the collider and the camera take part in the result.
class LockTest : public GameTest {
 protected:
  Ref<LockArea> lock;
  Ref<platform::SceneObject> group;
  Ref<platform::TextLabel> label;
  const glm::vec3 lockAt{0, 6, 0};

  LockTest() {
    world.Build([&] {
      group = world.Create("Hanger Group 3");
      group->SetActive(false);
      platform::SceneObject* object = world.Create("Lock Area 3");
      object->transform().SetPosition(lockAt);
      // The box reaches 3 units to each side, so the point 10 units to the right used by Beside()
      // is well clear of it.
      object->AddComponent<platform::BoxCollider>([](platform::BoxCollider& box) { box.size = {6, 3, 1}; });
      label = world.Create("Cost", &object->transform())->AddComponent<platform::TextLabel>();
      lock = object->AddComponent<LockArea>([&](LockArea& l) {
        // Levels count from zero while missions count from one: level 2 is reported as mission 3,
        // "UnlockArea3".
        l.areaLevel = 2;
        l.cost = 1500;
        l.textCost = label;
        l.latoHangerGroup = group;
      });
      return 0;
    });
    // Runs the start of the game, so the label is filled in and the two opening analytics records
    // exist before a test body begins.
    world.Frames(1);
  }
  AppManager& app() { return world.App(); }
  glm::vec2 OnLock() { return world.ScreenPoint(lockAt); }
  glm::vec2 Beside() { return world.ScreenPoint(lockAt + glm::vec3(10, 0, 0)); }
  // Needs both halves of an unlock, so it is also false after only one of them. Tests that expect
  // no change at all therefore look at the group separately.
  bool Unlocked() { return group->ActiveSelf() && !lock->sceneObject().ActiveSelf(); }
};

TEST_F(LockTest, ThePriceLabelShowsTheCost) { EXPECT_EQ(label->Text(), "$1500"); }

TEST_F(LockTest, APressWithExactlyTheCostPaysRevealsTheGroupAndReportsTheMissions) {
  app().SetMoney(1500);
  // Counting starts after the money is set up, so the single change expected below is the payment.
  auto changes = world.CountEvents(Events::MONEY_CHANGED);
  world.Press(OnLock());
  // Checked before the release: the purchase is complete as soon as the press lands.
  EXPECT_EQ(app().Money(), 0);
  EXPECT_EQ(*changes, 1);
  EXPECT_TRUE(Unlocked());
  world.Release(OnLock());

  const nlohmann::json params{{"missionName", "UnlockArea3"}};
  // The order matters: setup and mission 1 come from the start of the game, then the unlock closes
  // its mission and starts number 3 with the same parameters. The completion record carries no
  // mission number.
  EXPECT_EQ(world.Analytics(),
            (std::vector<nlohmann::json>{
                {{"event", "setup"}},
                {{"event", "mission_started"}, {"mission", 1}, {"params", {{"missionName", "UnlockArea1"}}}},
                {{"event", "mission_complete"}, {"params", params}},
                {{"event", "mission_started"}, {"mission", 3}, {"params", params}},
            }));

  // The hidden lock takes no more presses.
  app().SetMoney(5000);
  // 5000 would cover the cost again, so only the lock being hidden can prevent a second payment.
  world.Tap(OnLock());
  EXPECT_EQ(app().Money(), 5000);
  EXPECT_EQ(world.Analytics().size(), 4u);
}

// One short of the price: no money taken, nothing revealed, and the records stay at the two from
// the start of the game.
TEST_F(LockTest, OneBelowTheCostChangesNothing) {
  app().SetMoney(1499);
  world.Tap(OnLock());
  EXPECT_EQ(app().Money(), 1499);
  EXPECT_FALSE(Unlocked());
  EXPECT_FALSE(group->ActiveSelf());
  EXPECT_EQ(world.Analytics().size(), 2u);
}

TEST_F(LockTest, OnlyAPressThatStartsOnTheLockBuys) {
  app().SetMoney(2000);
  // Sliding onto the lock and releasing there must not buy, even though 2000 is enough.
  world.Press(Beside());
  world.MoveTo(OnLock());
  world.Release(OnLock());
  EXPECT_EQ(app().Money(), 2000);
  EXPECT_FALSE(Unlocked());

  world.Press(OnLock());
  EXPECT_TRUE(Unlocked());
  // Leaving the lock before the release neither undoes the purchase nor charges again: 2000 - 1500
  // = 500.
  world.MoveTo(Beside());
  world.Release(Beside());
  EXPECT_EQ(app().Money(), 500);
}

TEST_F(LockTest, UnlockWithoutPaymentRevealsTheGroupAndLeavesTheMoney) {
  // Far below the cost of 1500, which shows that this call does not ask for the price at all.
  app().SetMoney(10);
  lock->UnlockLatoHangerGroup();
  EXPECT_TRUE(Unlocked());
  EXPECT_EQ(app().Money(), 10);
}

}  // namespace
