// Progress that lasts, played through the pointer: a game comes back after a restart as it was
// left; time away earns and is collected on the welcome-back page; RESET PROGRESS starts over.
#include "tests/e2e/game_scene_fixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/autoplayer.h"
#include "content/templates/template_names.h"
#include "game/data_manager.h"
#include "game/game_stats.h"
#include "game/merge_area.h"
#include "game/progress_keeper.h"
#include "game/ui_counter.h"
#include "game/ui_game.h"
#include "game/ui_reset_progress.h"
#include "game/ui_welcome_back.h"
#include "platform/core/log.h"
#include "platform/packages/publisher_sdk.h"
#include "platform/window/headless_view.h"
#include "platform/window/screenshot.h"
#include "tests/support/temp_folder.h"
#include "ui/ui_button_color_change.h"

using namespace clackworks;
using e2e::GameScene;
using nlohmann::json;

namespace {

// Tests place their saves and restarts relative to this moment, which makes each time away an
// exact number of seconds.
constexpr std::int64_t kNow = 1766580000;

// A missing or broken file gives a discarded value and no exception, so the failure shows up in
// the caller's checks.
json ReadSave(const std::filesystem::path& folder) {
  std::ifstream in(folder / "save.json");
  return json::parse(in, nullptr, false);
}

// Writes every record as given. It has to run before a GameScene is built on the folder, because
// the constructor already loads the save.
void WriteSave(const std::filesystem::path& folder, const json& records) {
  std::ofstream(folder / "save.json") << records.dump(2);
}

// What a player sees of the progress: the toys on the cells and hangers, the open rows, the price.
struct Progress {
  // The position in the list is the cell's number, and an empty optional means that it holds no
  // toy, which keeps an empty cell apart from one with a level 0 toy.
  std::vector<std::optional<int>> cells;
  std::vector<std::optional<int>> hangers;  // row after row
  std::vector<bool> rowsOpen;
  int price = 0;
  // The default comparison covers every field, so one EXPECT_EQ compares the whole board, and a
  // field added later is included by itself.
  bool operator==(const Progress&) const = default;
};

// Reads the live objects and not the save file, so equal results before and after a restart show
// that the progress was really put back into the scene.
Progress SeenProgress(GameScene& game) {
  Progress seen;
  for (const auto& cell : game.Game().mergeArea->cellList)
    seen.cells.push_back(cell->hasLato ? std::optional<int>(cell->GetItemLevel()) : std::nullopt);
  // The manager's list also holds the closed rows, which a search for active objects would skip.
  // Hangers thus keep the same positions whichever rows are open.
  for (const auto& group : game.Game().latoHangerGroupList) {
    seen.rowsOpen.push_back(group->sceneObject().ActiveSelf());
    for (const auto& hanger : group->hangers)
      seen.hangers.push_back(hanger->Lato->sceneObject().ActiveSelf()
                                 ? std::optional<int>(hanger->Lato->Level())
                                 : std::nullopt);
  }
  seen.price = game.Game().costPrice;
  return seen;
}

// Returns the first free hanger of the open rows, or null when they are full.
LatoHanger* FreeHanger(GameScene& game) {
  for (LatoHanger* hanger : game.OpenHangers())
    if (!hanger->Lato->sceneObject().ActiveSelf()) return hanger;
  return nullptr;
}

// How many of the hanger toys show their level colour where their left sphere is drawn.
int ToysSeenInPicture(const platform::RgbaImage& picture, GameScene& game) {
  int seen = 0;
  for (LatoHanger* hanger : game.OpenHangers()) {
    const Lato& toy = *hanger->Lato;
    if (!toy.sceneObject().ActiveSelf()) continue;
    const glm::vec2 at = glm::vec2(platform::Camera::Main()->WorldToScreenPoint(toy.sphereL->Position()));
    // Starts above any possible distance between two colours, which is at most the square root of
    // 3, about 1.73.
    float best = 10;
    for (int dy = -6; dy <= 6; dy += 2)
      for (int dx = -6; dx <= 6; dx += 2) {
        // Samples 7 x 7 points, two pixels apart, around the projected centre. Light and labels
        // change the colour across the sphere, so one close match is enough.
        const glm::vec3 pixel = glm::vec3(picture.AtBottomLeft(int(at.x) + dx, int(at.y) + dy)) / 255.0f;
        best = std::min(best, glm::length(pixel - glm::vec3(toy.SphereColor())));
      }
    seen += best < 0.35f;
  }
  return seen;
}

TEST(Progress, APlayedGameComesBackAfterARestartAsItWasLeft) {
  testing_support::TempFolder data;
  Progress left;
  int moneyLeft = 0;
  {
    GameScene first(data.Path(), kNow);
    // Enough for four toys at rising prices and for the lock's cost further down.
    first.App().SetMoney(2000);
    for (int i = 0; i < 4; ++i) first.Buy();
    std::vector<Cell*> filled = first.FilledCells();
    ASSERT_EQ(filled.size(), 4u);
    // The Cell pointers in filled stay usable after the merge; filled[0] is the cell that now
    // holds the merged toy.
    first.DragObject(filled[1]->lato->transform(), filled[0]->transform());  // a level-1 toy on cell 0
    ASSERT_EQ(filled[0]->GetItemLevel(), 1);
    LatoHanger* hanger = FreeHanger(first);
    ASSERT_NE(hanger, nullptr);
    first.DragObject(filled[0]->lato->transform(), hanger->transform());
    ASSERT_TRUE(hanger->Lato->sceneObject().ActiveSelf());
    LockArea* lock = first.FindObjectsOfType<LockArea>()[0];
    first.TapObject(lock->transform());
    ASSERT_FALSE(lock->sceneObject().ActiveSelf());
    // Taken just before the quit, since the objects it reads are gone once the block ends. Of the
    // four toys bought, two were merged and moved to a hanger, so two remain on cells.
    left = SeenProgress(first);
    moneyLeft = first.App().Money();
    first.Quit();
  }
  ASSERT_EQ(left.rowsOpen, (std::vector<bool>{true, true, false}));

  platform::ScopedLogCapture log;
  // The clock moves on by 30 s, so the restart also covers a short absence that must not open the
  // welcome-back page.
  GameScene second(data.Path(), kNow + 30);
  EXPECT_EQ(SeenProgress(second), left);
  EXPECT_EQ(second.FindObjectsOfType<LockArea>().size(), 1u);  // the opened lock is gone
  EXPECT_GE(second.App().Money(), moneyLeft);
  // The level 1 toy earns 4 a clack, so the limit of 12 is worth three of them.
  EXPECT_LE(second.App().Money(), moneyLeft + 3 * 4);  // a clack or two of the frames run since
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);

  // Quietly: no merge effect, no repeated mission report (only the game start's), the buy
  // button's price is the restored one, and 30 s away is no welcome back.
  EXPECT_EQ(second.Find(content::names::kMergeEffect), nullptr);
  const auto& reports = second.Get<platform::PublisherSdk>().Records();
  int missionReports = 0;
  // Setup reports are left out, and what remains must be the single mission report of the game
  // start. Restoring the board must not add another.
  for (const json& report : reports) missionReports += report["event"] != "setup";
  EXPECT_EQ(missionReports, 1);
  EXPECT_EQ(second.FindObjectOfType<UIButtonColorChange>()->costText->Text(),
            "$" + std::to_string(left.price));
  // The argument true includes inactive objects, without which a hidden page would not be found.
  EXPECT_FALSE(second.FindObjectOfType<UIWelcomeBack>(true)->IsOpen());

  // The restored hanger toys swing and earn; the counters go on from the first run's.
  const std::int64_t purchases = second.Get<GameStats>().purchases;
  EXPECT_EQ(purchases, 4);
  const int before = second.App().Money();
  second.Seconds(3);
  EXPECT_GT(second.App().Money(), before);

  // The picture comes last because a machine without GL skips the rest of the test; the checks
  // above have run by then.
  std::string error;
  auto view = platform::HeadlessView::Create(540, 960, &error);
  if (!view) GTEST_SKIP() << "no GL here: " << error;
  view->Frame(second);
  const platform::RgbaImage picture = view->Read();
  const std::filesystem::path saved = std::filesystem::temp_directory_path() / "clackworks-e2e-restarted.png";
  platform::WritePng(picture, saved);
  EXPECT_EQ(ToysSeenInPicture(picture, second), 2) << "see " << saved;  // the starter toy and the merged one
}

TEST(Progress, AToyInTheMiddleOfADragIsSavedWhereItWasPickedFrom) {
  testing_support::TempFolder data;
  {
    GameScene first(data.Path(), kNow);
    first.App().SetMoney(first.Game().costPrice);
    first.Buy();
    Cell* cell = first.FilledCells().at(0);
    const glm::vec2 from = GameScene::ScreenPointOf(cell->lato->transform());
    // The press is not followed by a release, so the quit comes while the toy is still held by the
    // pointer.
    first.Press(from);
    first.MoveTo(from + glm::vec2(0, 120));  // past the drag threshold: the cell shows no toy now
    first.MoveTo(from + glm::vec2(0, 240));
    // At this point the cell itself reports no toy. A save that looked at the cells alone would
    // lose the dragged one.
    ASSERT_FALSE(cell->hasLato);
    first.Quit();
  }
  GameScene second(data.Path(), kNow);
  ASSERT_EQ(second.FilledCells().size(), 1u);
  // The toy must be back on cell 0, where it was bought, and not on whichever cell the pointer was
  // nearest to.
  EXPECT_EQ(second.FilledCells()[0], second.Game().mergeArea->cellList[0].get());
}

// A save of a game with a level-2 toy (8 $ a clack) on a hanger, `away` seconds ago.
json SaveWithAHangerToy(std::int64_t savedAt, int money) {
  // The row has five places with the toy in the first. Cells and price are left out on purpose of
  // the callers to add, and the game fills in its defaults for what is absent.
  return {
      {"Player Data",
       {{"money", money}, {"level", 0}, {"enableSound", true}, {"enableHaptic", true}, {"qualityLevel", 1}}},
      {"Game State",
       {{"version", 1}, {"savedAt", savedAt}, {"hangers", {{2, nullptr, nullptr, nullptr, nullptr}}}}}};
}

TEST(Progress, TimeAwayIsCollectedOnTheWelcomeBackPageThroughThePointer) {
  testing_support::TempFolder data;
  WriteSave(data.Path(), SaveWithAHangerToy(kNow - 600, 100));
  GameScene game(data.Path(), kNow);
  ProgressKeeper& keeper = *ProgressKeeper::instance;
  EXPECT_EQ(keeper.LastTimeAway().seconds, 600);
  EXPECT_EQ(keeper.Pending(), 2400);  // 8 $/s x 600 s x 0.5
  UIWelcomeBack& welcome = *game.FindObjectOfType<UIWelcomeBack>(true);
  ASSERT_TRUE(welcome.IsOpen());
  EXPECT_EQ(welcome.textAmount->Text(), "+ $2,400");
  EXPECT_EQ(welcome.textTimeAway->Text(), "AWAY FOR 10 min");
  game.Seconds(1);  // the sheet is up

  // Read after the waiting second, so clacks from that time are not counted as collected money.
  // The upper limit below allows one more clack of 8.
  const int before = game.App().Money();
  game.TapButton(UIWelcomeBack::kCollectEvent);
  EXPECT_FALSE(welcome.IsOpen());
  EXPECT_GE(game.App().Money(), before + 2400);
  EXPECT_LE(game.App().Money(), before + 2400 + 8);
  EXPECT_EQ(UIGame::instance->money->Count(), game.App().Money());  // the counter took it
  // The file is read without running further frames, so it shows the save made by the collect
  // itself and not a later one.
  const int saved = ReadSave(data.Path())["Player Data"]["money"];  // saved right after the collect
  EXPECT_GE(saved, before + 2400);
  // The toys may have earned since the save, so the stored money can be lower than the running
  // money but not higher.
  EXPECT_LE(saved, game.App().Money());
  game.Seconds(1);
  // The page is closed at once but its object goes inactive later, so this is checked after
  // another second.
  EXPECT_FALSE(welcome.sceneObject().ActiveSelf());
  EXPECT_TRUE(UIGame::instance->pageGame->State());
}

TEST(Progress, TheAutomaticPlayerCollectsTheWelcomeBackPageWithThePointer) {
  testing_support::TempFolder data;
  WriteSave(data.Path(), SaveWithAHangerToy(kNow - 600, 0));
  GameScene game(data.Path(), kNow);
  ASSERT_EQ(ProgressKeeper::instance->Pending(), 2400);
  // The automatic player is an ordinary component added to a running game, and from here it acts
  // without any gesture from the test.
  game.Create("Autoplayer")->AddComponent<app::Autoplayer>();
  game.Seconds(2);
  EXPECT_EQ(ProgressKeeper::instance->Pending(), 0);
  EXPECT_FALSE(game.FindObjectOfType<UIWelcomeBack>(true)->IsOpen());
  // Starting from $0 with a few dollars of clacks, only the collected money buys toys this soon.
  EXPECT_GT(game.Get<GameStats>().purchases, 0);
}

TEST(Progress, QuittingWithoutCollectingStillCreditsTheTimeAwayOnce) {
  testing_support::TempFolder data;
  WriteSave(data.Path(), SaveWithAHangerToy(kNow - 3600, 100));
  int saved = 0;
  {
    GameScene game(data.Path(), kNow);
    ASSERT_EQ(ProgressKeeper::instance->Pending(), 14400);  // 8 x 3600 x 0.5
    // The running money does not include the pending 14400. The quit must add it exactly once,
    // with no frame in between that could add a clack.
    const int running = game.App().Money();
    game.Quit();
    saved = ReadSave(data.Path())["Player Data"]["money"];
    EXPECT_EQ(saved, running + 14400);
  }
  GameScene again(data.Path(), kNow + 10);  // ten seconds later: nothing more to earn
  EXPECT_EQ(ProgressKeeper::instance->Pending(), 0);
  // Equal to the saved amount, which shows that the time away before the quit is not paid a second
  // time.
  EXPECT_EQ(again.App().Money(), saved);
}

TEST(Progress, ResetProgressAsksForASecondTapThenStartsOver) {
  testing_support::TempFolder data;
  // A save time equal to the start means no time away, so no welcome-back page covers the buttons.
  WriteSave(data.Path(), SaveWithAHangerToy(kNow, 5000));
  GameScene game(data.Path(), kNow);
  game.App().SetMoney(5000);
  // The toy and the opened row give the reset something to undo, and both are checked afterwards.
  game.Buy();
  game.TapObject(game.FindObjectsOfType<LockArea>()[0]->transform());
  game.TapButton(Events::UI_OPTIONS_OPEN);
  game.Seconds(1);

  UIResetProgress* reset = game.FindObjectOfType<UIResetProgress>();
  ASSERT_NE(reset, nullptr);
  game.TapButton(UIResetProgress::kEventName);
  EXPECT_TRUE(reset->Armed());
  EXPECT_EQ(reset->label->Text(), "TAP AGAIN TO CONFIRM");
  // The confirmation runs out within these four seconds. The label must return to its first text
  // and the bought toy must still be there.
  game.Seconds(4);  // too late for a second tap: nothing happened
  EXPECT_FALSE(reset->Armed());
  EXPECT_EQ(reset->label->Text(), "RESET PROGRESS");
  EXPECT_EQ(game.FilledCells().size(), 1u);

  game.TapButton(UIResetProgress::kEventName);
  // The first tap arms the button again and the second, two frames later, confirms.
  game.TapButton(UIResetProgress::kEventName);
  game.Frames(3);
  EXPECT_LE(game.App().Money(), 2);  // from 0; the starter toy may have clacked once
  EXPECT_TRUE(game.FilledCells().empty());
  EXPECT_EQ(game.FindObjectsOfType<LockArea>().size(), 2u);
  EXPECT_EQ(game.Game().costPrice, 20);
  EXPECT_EQ(game.Get<GameStats>().purchases, 0);
  const json save = ReadSave(data.Path());
  // The file must hold exactly 0, while the running game may already have earned a clack in the
  // frames since.
  EXPECT_EQ(save["Player Data"]["money"], 0);
  // A fresh game state consists of its version alone, with no cells, hangers or price.
  EXPECT_EQ(save["Game State"], json({{"version", 1}}));
  // One write: the backup is the file from before the reset, never a fresh player record beside
  // the old board.
  const json before = json::parse(std::ifstream(data.Path() / "save.json.bak"), nullptr, false);
  EXPECT_NE(before["Player Data"]["money"], 0);
  EXPECT_NE(before["Game State"], json({{"version", 1}}));
}

TEST(Progress, ANewerGameStateIsLeftOnDiskAndNeverOverwritten) {
  testing_support::TempFolder data;
  json records = SaveWithAHangerToy(kNow - 3600, 777);
  // The hangers value is text and not a list, so reading it by the version 1 layout would fail.
  // The version has to be looked at first.
  records["Game State"] = {{"version", 9}, {"hangers", "a layout of the future"}};
  WriteSave(data.Path(), records);
  platform::ScopedLogCapture log;
  GameScene game(data.Path(), kNow);
  EXPECT_EQ(game.App().Money(), 777);
  EXPECT_EQ(ProgressKeeper::instance->Pending(), 0);
  // An assertion, because the next line reads the first log entry and needs it to exist.
  ASSERT_EQ(log.Count(platform::LogLevel::Warning), 1);
  EXPECT_NE(log.Lines()[0].message.find("newer version"), std::string::npos) << log.Lines()[0].message;
  game.App().SetMoney(900);
  game.Quit();
  const json save = ReadSave(data.Path());
  // The unknown record must come through the save unchanged, while the player record in the same
  // file takes the new 900.
  EXPECT_EQ(save["Game State"], records["Game State"]);
  EXPECT_EQ(save["Player Data"]["money"], 900);
}

TEST(Progress, ADamagedGameStateStartsTheGameKeepsWhatIsGoodAndSaysOneLine) {
  struct Case {
    const char* what;
    json gameState;            // null: no game state at all
    int warnings;              // lines said
    std::optional<int> cell0;  // the first cell's toy afterwards
    int price;
  };
  // Each case spoils one value of this record, a level 3 toy on cell 0 and a price of 46, so the
  // other value shows whether the good part was kept.
  const json good = {{"version", 1}, {"cells", {3}}, {"costPrice", 46}};
  // Works on a copy, so one case cannot affect the next.
  auto with = [&good](const char* key, json value) {
    json record = good;
    record[key] = std::move(value);
    return record;
  };
  // A bad price falls back to 20 and a bad board to empty cells, each without touching the other.
  // Levels are brought into range: -1 becomes 0 and 99 becomes 14. In the unknown cell case the 5
  // is the thirteenth entry, index 12, and is dropped while the 3 stays.
  const Case cases[] = {
      {"missing", nullptr, 0, std::nullopt, 20},
      {"wrong types", with("costPrice", "46"), 1, 3, 20},
      {"a board of the wrong type", with("cells", "3"), 1, std::nullopt, 46},
      {"an unknown cell",
       with("cells", {3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, 5}),
       1, 3, 46},
      {"level -1", with("cells", {-1}), 1, 0, 46},
      {"level 99", with("cells", {99}), 1, 14, 46},
      {"price 0", with("costPrice", 0), 1, 3, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder data;
    json records = SaveWithAHangerToy(kNow, 777);
    // A null entry stands for a save without the record, so the key is removed and not written as
    // null. That is no damage and gives no warning.
    if (c.gameState.is_null()) records.erase("Game State");
    else records["Game State"] = c.gameState;
    WriteSave(data.Path(), records);
    platform::ScopedLogCapture log;
    GameScene game(data.Path(), kNow);
    EXPECT_EQ(game.App().Money(), 777);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.warnings);
    const Cell& cell0 = *game.Game().mergeArea->cellList[0];
    // The level is read only if the cell holds a toy; an empty cell is compared as an empty
    // optional.
    EXPECT_EQ(cell0.hasLato ? std::optional<int>(cell0.GetItemLevel()) : std::nullopt, c.cell0);
    EXPECT_EQ(game.Game().costPrice, c.price);
  }
}

TEST(Progress, ABadGameStateBesideAGoodBackupTakesTheBackupForBothRecordsAndKeepsIt) {
  testing_support::TempFolder data;
  // The two files differ in money, 555 and 777, so the amount loaded tells which one was used.
  json backup = SaveWithAHangerToy(kNow, 555);
  backup["Game State"]["cells"] = {4};
  std::ofstream(data.Path() / "save.json.bak") << backup.dump(2);
  json bad = SaveWithAHangerToy(kNow, 777);
  // Without a backup a level of 99 is brought down to 14, as in the cases above. With a good
  // backup beside it the whole file is passed over.
  bad["Game State"]["cells"] = {99};
  WriteSave(data.Path(), bad);
  {
    platform::ScopedLogCapture log;
    GameScene game(data.Path(), kNow);
    // The player record of the main file was good, yet the backup's money is used: both records
    // must come from the same file, or money and board would not belong together.
    EXPECT_EQ(game.App().Money(), 555);
    EXPECT_EQ(game.Game().mergeArea->cellList[0]->GetItemLevel(), 4);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    game.Quit();
  }
  std::ifstream in(data.Path() / "save.json.bak");
  // The quit has saved in the meantime, so this shows that the bad main file was not copied over
  // the backup.
  EXPECT_EQ(json::parse(in, nullptr, false), backup);  // the good backup is still there
}

TEST(Progress, ATruncatedSaveFallsBackToTheBackupWithBothRecords) {
  testing_support::TempFolder data;
  json backup = SaveWithAHangerToy(kNow, 555);
  backup["Game State"]["cells"] = {4};
  std::ofstream(data.Path() / "save.json.bak") << backup.dump(2);
  const std::string whole = SaveWithAHangerToy(kNow, 777).dump(2);
  // Half of the text lacks its closing braces, so it cannot be parsed at all, unlike the bad value
  // in the test before.
  std::ofstream(data.Path() / "save.json") << whole.substr(0, whole.size() / 2);
  platform::ScopedLogCapture log;
  GameScene game(data.Path(), kNow);
  EXPECT_EQ(game.App().Money(), 555);
  EXPECT_EQ(game.Game().mergeArea->cellList[0]->GetItemLevel(), 4);
  // At least one warning is required; the exact number is left open here.
  EXPECT_GE(log.Count(platform::LogLevel::Warning), 1);
}

}  // namespace
