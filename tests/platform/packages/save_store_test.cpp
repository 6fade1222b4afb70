/*
 * Checks how named records travel between memory, the main save file and its backup. Tests store
 * records, then reopen, damage or block the files and look at what loads, which files remain and
 * how many warnings were logged. The main file holds all records in one JSON object, and a later
 * store turns the previous file into the backup. That order matters to the tests, as a backup
 * exists only from the second store on.
 */
#include "platform/packages/save_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/packages/file_io.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using nlohmann::json;
using testing_support::TempFolder;

const json kRecord = {
    {"money", 120}, {"level", 2}, {"enableSound", false}, {"enableHaptic", true}, {"qualityLevel", 3}};

void WriteRaw(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Returns the names, not just a count, because the suffix after the prefix is not known in advance
// and a test opens the file it finds.
std::vector<std::string> NamesStartingWith(const TempFolder& folder, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& name : folder.Names()) {
    if (name.rfind(prefix, 0) == 0) found.push_back(name);
  }
  return found;
}

class SaveStoreTest : public ::testing::Test {
 protected:
  TempFolder folder;
  SaveStore store{folder.Path()};
};

TEST_F(SaveStoreTest, StoresAndLoadsRecordsAcrossInstances) {
  ScopedLogCapture log;
  EXPECT_FALSE(store.Exists("Player Data"));  // no file yet: absent, and nothing said
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  ASSERT_TRUE(store.Store("Other", json{{"x", 1}}));
  ASSERT_TRUE(store.Store("Player Data", json{{"money", 7}}));  // replaces that record only

  // A second store on the same folder has none of the first one's state, so what it finds must
  // have come from disk.
  SaveStore reopened(folder.Path());
  EXPECT_TRUE(reopened.Exists("Player Data"));
  EXPECT_TRUE(reopened.Exists("Other"));
  // Record names are matched with their case.
  EXPECT_FALSE(reopened.Exists("player data"));

  json existing = {{"money", 0}, {"level", 5}};
  EXPECT_TRUE(reopened.LoadInto("Player Data", existing));
  EXPECT_EQ(existing, (json{{"money", 7}, {"level", 5}}));  // stored fields over, the others kept

  json untouched = {{"money", 3}};
  // A missing record returns false and leaves the caller's defaults alone, so defaults can be
  // filled in before loading.
  EXPECT_FALSE(reopened.LoadInto("Missing", untouched));
  EXPECT_EQ(untouched, (json{{"money", 3}}));

  json fresh;  // null becomes an object
  EXPECT_TRUE(reopened.LoadInto("Other", fresh));
  EXPECT_EQ(fresh, (json{{"x", 1}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveStoreTest, StoreLeavesOnlyWholeFilesBehind) {
  // A temporary file left by a crash in the middle of an earlier write is neither read nor kept.
  WriteRaw(folder.Path() / "save.json.tmp", "{\"Player Data\": {\"mon");
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"save.json"}));
  // The second store makes the first file the backup, even though the contents are the same.
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"save.json", "save.json.bak"}));

  // The main file is complete JSON holding exactly what was stored.
  const json onDisk = json::parse(*ReadWholeFile(store.FilePath()));
  EXPECT_EQ(onDisk, (json{{"Player Data", kRecord}}));
}

TEST_F(SaveStoreTest, DamagedFileIsMovedAsideWithOneWarningAndReadsAsAbsent) {
  const std::string full = json{{"Player Data", kRecord}}.dump();
  struct Case {
    const char* what;
    std::string text;
  };
  // The first three texts do not parse. The last two are valid JSON but not objects, so they
  // cannot hold named records and count as damaged too.
  const std::vector<Case> cases = {
      {"truncated", full.substr(0, full.size() / 2)},
      {"empty", ""},
      {"not JSON", "\x01\x02garbage\xff"},
      {"an array", "[1, 2, 3]"},
      {"a number", "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder caseFolder;
    SaveStore damaged(caseFolder.Path());
    WriteRaw(damaged.FilePath(), c.text);

    ScopedLogCapture log;
    json existing = {{"money", 1}};
    // This first read moves the file aside and warns. The load after it finds no file, which is an
    // ordinary absence, so the two calls give one warning together.
    EXPECT_FALSE(damaged.Exists("Player Data"));
    EXPECT_FALSE(damaged.LoadInto("Player Data", existing));
    EXPECT_EQ(existing, (json{{"money", 1}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // Set aside with its bytes intact, not lost.
    const std::vector<std::string> aside = NamesStartingWith(caseFolder, "save.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The bytes are compared as text, not parsed, since most of these cases are not JSON; they
    // remain available for recovery by hand.
    EXPECT_EQ(*ReadWholeFile(caseFolder.Path() / aside[0]), c.text);
    EXPECT_FALSE(std::filesystem::exists(damaged.FilePath()));

    // Saving works again afterwards.
    EXPECT_TRUE(damaged.Store("Player Data", kRecord));
    EXPECT_TRUE(damaged.LoadInto("Player Data", existing));
    // Equality holds because the stored record has every field that existing had: money goes from
    // 1 to 120 and the rest are added.
    EXPECT_EQ(existing, kRecord);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  }
}

TEST_F(SaveStoreTest, DamagedFileFallsBackToTheBackupOfThePreviousStore) {
  const json first = {{"money", 10}};
  const json second = {{"money", 20}};
  ASSERT_TRUE(store.Store("Player Data", first));
  ASSERT_TRUE(store.Store("Player Data", second));
  // The backup is one store behind: the main file now holds 20 and the backup 10.
  EXPECT_EQ(json::parse(*ReadWholeFile(store.BackupPath())), (json{{"Player Data", first}}));

  WriteRaw(store.FilePath(), "{\"Player Data\": {\"mo");
  ScopedLogCapture log;
  json loaded;
  EXPECT_TRUE(store.LoadInto("Player Data", loaded));
  // Falling back costs the latest store, so 10 comes back and not 20.
  EXPECT_EQ(loaded, first);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(NamesStartingWith(folder, "save.json.damaged-").size(), 1u);

  // The next store starts from the backup's records and keeps that backup, the last good file.
  ASSERT_TRUE(store.Store("Other", json{{"x", 1}}));
  EXPECT_TRUE(store.Exists("Player Data"));
  EXPECT_EQ(json::parse(*ReadWholeFile(store.BackupPath())), (json{{"Player Data", first}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SaveStoreTest, BothFilesDamagedReadsAsAbsentWithOneWarning) {
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  WriteRaw(store.FilePath(), "{");
  // A lone closing brace is no JSON either, so neither file can supply records.
  WriteRaw(store.BackupPath(), "}");

  ScopedLogCapture log;
  EXPECT_FALSE(store.Exists("Player Data"));
  // One warning covers the whole failed read, although two files are set aside, each under a name
  // built from its own.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(NamesStartingWith(folder, "save.json.damaged-").size(), 1u);
  EXPECT_EQ(NamesStartingWith(folder, "save.json.bak.damaged-").size(), 1u);
}

TEST_F(SaveStoreTest, WithoutBackupsNoBackupIsWrittenOrRead) {
  // Switched off before the first store; with backups on, the second store would leave
  // save.json.bak as well.
  store.SetKeepBackup(false);
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"save.json"}));
}

TEST_F(SaveStoreTest, RejectedStoresWarnAndChangeNothing) {
  ASSERT_TRUE(store.Store("Player Data", kRecord));
  ScopedLogCapture log;
  // A record must be a JSON object, so an array and a bare number are both refused, with a warning
  // for each call.
  EXPECT_FALSE(store.Store("Player Data", json::array({1, 2})));
  EXPECT_FALSE(store.Store("Player Data", json(5)));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  // A data folder that cannot be made: the folder path is taken by a file.
  WriteRaw(folder.Path() / "blocked", "x");
  SaveStore blocked(folder.Path() / "blocked" / "inner");
  EXPECT_FALSE(blocked.Store("Player Data", kRecord));
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);

  json loaded;
  EXPECT_TRUE(store.LoadInto("Player Data", loaded));
  // The failed stores, including the one through the other instance, leave the first record
  // complete.
  EXPECT_EQ(loaded, kRecord);
}

TEST_F(SaveStoreTest, StoreAllWritesEveryRecordInOneFileAndRejectsAnyBadOne) {
  // "Other" is not among the records passed to StoreAll below, so finding it afterwards shows that
  // StoreAll adds to the file's records and does not replace the whole set.
  ASSERT_TRUE(store.Store("Other", json{{"x", 1}}));
  ASSERT_TRUE(store.StoreAll(json{{"Player Data", kRecord}, {"Game State", json{{"version", 1}}}}));
  const json onDisk = json::parse(*ReadWholeFile(store.FilePath()));
  EXPECT_EQ(onDisk,
            (json{{"Other", {{"x", 1}}}, {"Player Data", kRecord}, {"Game State", {{"version", 1}}}}));

  ScopedLogCapture log;
  // The first record is fine and the second is a number. Written one at a time, money would
  // already have changed from 120 to 1 before the refusal, so all records must be checked before
  // any is written.
  EXPECT_FALSE(store.StoreAll(json{{"Player Data", json{{"money", 1}}}, {"Game State", 3}}));
  // The outer value must be an object as well, since its keys are the record names; an empty array
  // is refused, not taken as nothing to do.
  EXPECT_FALSE(store.StoreAll(json::array()));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(json::parse(*ReadWholeFile(store.FilePath())), onDisk);  // nothing half-stored
}

}  // namespace
}  // namespace platform
