/*
 * Plays the game scene in a headless world with an EscapeKey component added, and presses Escape
 * through the input state. The tests check that an open options page takes the first press, that
 * the next press quits, and that quitting leaves a player record in the save store.
 */
#include <gtest/gtest.h>

#include "app/escape_key.h"
#include "content/game_content.h"
#include "game/events.h"
#include "game/ui_game.h"
#include "platform/packages/event_bus.h"
#include "tests/support/headless_world.h"

using namespace clackworks;

namespace {

class EscapeKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterGame(world);
    ASSERT_TRUE(world.LoadScene(content::kGameScene));
    world.Create("Escape Key")->AddComponent<app::EscapeKey>();
    world.Frames(3);
  }
  // Press and release get a frame each, so the game sees the key go down and come up, and a second
  // call counts as a new press.
  void PressEscape() {
    world.Pointer().PushKeyPress(platform::Key::Escape);
    world.Frames(1);
    world.Pointer().PushKeyRelease(platform::Key::Escape);
    world.Frames(1);
  }
  UIPage& Options() { return *UIGame::instance->pageOptions; }
  testing_support::HeadlessWorld world;
};

TEST_F(EscapeKeyTest, ClosesTheOpenOptionsPageFirstThenQuits) {
  world.Get<platform::EventBus>().Raise(Events::UI_OPTIONS_OPEN);
  world.Frames(2);
  ASSERT_TRUE(Options().State());
  PressEscape();
  EXPECT_FALSE(Options().State());
  EXPECT_TRUE(UIGame::instance->pageGame->State());
  EXPECT_FALSE(world.App().quitting);
  PressEscape();
  EXPECT_TRUE(world.App().quitting);
}

TEST_F(EscapeKeyTest, QuittingSavesThePlayerRecord) {
  PressEscape();
  ASSERT_TRUE(world.App().quitting);
  EXPECT_TRUE(world.Get<platform::SaveStore>().Exists("Player Data"));
}

}  // namespace
