// Damaged saves at the start of a game: each kind of damage that used to crash the start, reset
// the player, or cost the backup. With a good backup beside it the game starts with the backup's
// money and the backup still holds it after a save; without one the game starts with the fresh
// values (keeping the fields the damaged record holds in good shape) after one warning.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/packages/file_io.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameWorld;
using nlohmann::json;

namespace {

constexpr int32_t kFreshMoney = 20;
constexpr int32_t kBackupMoney = 1172;
constexpr int32_t kMainMoney = 459;

json Record(json money) {
  return {{"money", std::move(money)},
          {"level", 2},
          {"enableSound", false},
          {"enableHaptic", true},
          {"qualityLevel", 2}};
}
// A save file as the store writes it.
std::string SaveText(const json& playerData) { return json{{"Player Data", playerData}}.dump(2) + "\n"; }
const std::string kRealSave = SaveText(Record(kMainMoney));

void WriteRaw(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

int32_t StoredMoney(const std::filesystem::path& path) {
  const std::optional<std::string> text = platform::ReadWholeFile(path);
  return text ? json::parse(*text)["Player Data"]["money"].get<int32_t>() : -1;
}

int CountSetAside(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    n += entry.path().filename().string().rfind("save.json.damaged-", 0) == 0;
  return n;
}

struct Start {
  int32_t money = 0;
  int warnings = 0;
  int setAside = 0;
  int32_t mainAfterSave = 0;
  int32_t backupAfterSave = 0;
};

// Starts a game on `mainText` (and a good backup when asked), plays two frames and quits.
Start StartGame(const std::string& mainText, bool withBackup) {
  platform::ScopedLogCapture log;
  GameWorld world;
  world.assets.playerData->money = kFreshMoney;
  WriteRaw(world.DataFolder() / "save.json", mainText);
  if (withBackup) WriteRaw(world.DataFolder() / "save.json.bak", SaveText(Record(kBackupMoney)));
  world.BuildScene();
  world.Frames(2);
  Start start;
  start.money = world.App().Money();
  start.warnings = log.Count(platform::LogLevel::Warning);
  start.setAside = CountSetAside(world.DataFolder());
  world.Quit();
  start.mainAfterSave = StoredMoney(world.DataFolder() / "save.json");
  start.backupAfterSave = StoredMoney(world.DataFolder() / "save.json.bak");
  return start;
}

TEST(DamagedSave, EachDamageFallsBackToTheBackupOrStartsFreshWithOneWarning) {
  struct Case {
    std::string what;
    std::string text;
    int32_t moneyWithoutBackup;  // fresh, or the damaged record's money where that is good
  };
  std::vector<Case> cases;
  for (const char* field : {"money", "level", "enableSound", "enableHaptic", "qualityLevel"}) {
    json record = Record(kMainMoney);
    record[field] = json::object();
    cases.push_back({std::string(field) + " as an object", SaveText(record),
                     std::string(field) == "money" ? kFreshMoney : kMainMoney});
  }
  json noMoney = Record(kMainMoney);
  noMoney.erase("money");
  cases.insert(
      cases.end(),
      {
          {"money as a string", SaveText(Record("459")), kFreshMoney},
          {"money above the 32-bit range", SaveText(Record(2147483648LL)),
           std::numeric_limits<int32_t>::max()},
          {"money -1", SaveText(Record(-1)), kFreshMoney},
          {"money at the 32-bit minimum", SaveText(Record(std::numeric_limits<int32_t>::min())), kFreshMoney},
          {"money missing", SaveText(noMoney), kFreshMoney},
          {"no Player Data record", R"({"Other": {"x": 1}})", kFreshMoney},
          {"an empty object", "{}", kFreshMoney},
          {"nested 100000 levels",
           "{\"Player Data\": " + std::string(100000, '[') + std::string(100000, ']') + "}", kFreshMoney},
      });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Start backedUp = StartGame(c.text, true);
    EXPECT_EQ(backedUp.money, kBackupMoney);
    EXPECT_EQ(backedUp.warnings, 1);
    EXPECT_EQ(backedUp.setAside, 1);
    EXPECT_EQ(backedUp.mainAfterSave, kBackupMoney);
    EXPECT_EQ(backedUp.backupAfterSave, kBackupMoney);

    const Start alone = StartGame(c.text, false);
    EXPECT_EQ(alone.money, c.moneyWithoutBackup);
    EXPECT_EQ(alone.warnings, 1);
    EXPECT_EQ(alone.setAside, 1);
    EXPECT_EQ(alone.mainAfterSave, c.moneyWithoutBackup);
    EXPECT_EQ(alone.backupAfterSave, -1);  // a damaged file never becomes the backup
  }
}

// Every single-byte change of a real save: the game starts with the file's money when the change
// left it usable (a changed digit is still a number), else with the backup's; never fresh, and
// a file set aside never replaces the backup.
TEST(DamagedSave, NoSingleByteChangeOfARealSaveResetsThePlayerOrCostsTheBackup) {
  int fellBack = 0;
  for (std::size_t at = 0; at < kRealSave.size(); ++at) {
    std::string text = kRealSave;
    text[at] = static_cast<char>(text[at] ^ 0x04);
    SCOPED_TRACE(text);
    const Start start = StartGame(text, true);
    EXPECT_NE(start.money, kFreshMoney);
    EXPECT_LE(start.warnings, 1);
    if (start.setAside == 1) {
      ++fellBack;
      EXPECT_EQ(start.money, kBackupMoney);
      EXPECT_EQ(start.backupAfterSave, kBackupMoney);
    }
  }
  EXPECT_GT(fellBack, 0);
}

}  // namespace
