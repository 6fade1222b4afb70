// A save that fails: the player is told once per streak of failures, the game plays on, and the
// next save moment tries again.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/data_manager.h"
#include "game/ui_game.h"
#include "platform/canvas/text_label.h"
#include "platform/core/log.h"
#include "tests/e2e/game_scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using clackworks::AppManager;
using clackworks::DataManager;

TEST(SaveFailure, TheNoticeShowsOncePerStreakOfFailedSavesAndTheGameTriesAgain) {
  testing_support::TempFolder data;
  e2e::GameScene game(data.Path());
  game.Frames(2);
  platform::TextLabel& banner = *clackworks::UIGame::instance->notification->text;
  const std::filesystem::path blocker = data.Path() / "save.json.tmp";  // in the way of every write

  platform::ScopedLogCapture log;
  std::filesystem::create_directory(blocker);
  game.App().SaveStatis();
  EXPECT_EQ(banner.Text(), DataManager::kSaveFailedText);
  banner.SetText("");
  game.Seconds(AppManager::kAutosaveSeconds + 1);  // the autosave fails too, without a second notice
  EXPECT_EQ(banner.Text(), "");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);

  std::filesystem::remove(blocker);
  game.App().AddMoney(7);
  game.App().SaveStatis();  // stored: the streak ends
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "save.json"));
  EXPECT_EQ(banner.Text(), "");

  std::filesystem::create_directory(blocker);
  game.App().SaveStatis();
  EXPECT_EQ(banner.Text(), DataManager::kSaveFailedText);
}

}  // namespace
