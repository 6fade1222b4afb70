// What makes a save file damaged beyond bad JSON: a failed record check, a missing required
// record, the size and nesting limits, something other than a regular file. And what a damaged
// file may never do: crash the store, block it, or end up copied over the backup.
#include "platform/packages/save_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <stdexcept>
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

void WriteRaw(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// rfind with position 0 can match only at the start of the name, and each match adds 1.
int CountStartingWith(const TempFolder& folder, const std::string& prefix) {
  int n = 0;
  for (const std::string& name : folder.Names()) n += name.rfind(prefix, 0) == 0;
  return n;
}

// A record usable with a whole, non-negative "coins".
bool CheckCoins(const json& record, std::string& problem) {
  // The order matters: the key is looked up only once it is known to exist, and compared with 0
  // only once it is a whole number. {"coins": "459"} stops at the integer test.
  if (record.is_object() && record.contains("coins") && record["coins"].is_number_integer() &&
      record["coins"] >= 0)
    return true;
  problem = "coins is not a whole number of at least 0";
  return false;
}

// Nested(2, "1") gives [[1]]; an empty inner text leaves the innermost array empty.
std::string Nested(int depth, const std::string& inner) {
  const auto count = static_cast<std::string::size_type>(depth);
  return std::string(count, '[') + inner + std::string(count, ']');
}

// Gives each test a store on its own folder with "Wallet" required and checked, so a file without
// a usable wallet counts as damaged. The value 1172 appears in no damaged text, which lets a test
// tell that the backup was read.
class SaveStoreLimits : public ::testing::Test {
 protected:
  TempFolder folder;
  SaveStore store{folder.Path()};
  const json good = {{"coins", 1172}};

  void SetUp() override { store.SetRecordCheck("Wallet", CheckCoins, SaveStore::Presence::kRequired); }
  // A good backup of `good`, and `mainText` as the main file.
  void WithBackup(const std::string& mainText) {
    // Both files are written directly, because Store would refuse some of these contents and would
    // manage the backup itself.
    WriteRaw(store.BackupPath(), json{{"Wallet", good}}.dump());
    WriteRaw(store.FilePath(), mainText);
  }
};

TEST_F(SaveStoreLimits, AnUnusableFileIsSetAsideTheBackupStandsInAndStaysTheBackup) {
  // The last three groups of text differ in what they test: the deep and oversized ones with coins
  // 1 hold a wallet that passes its check, so only the nesting or size limit can reject them.
  // Loading 1 instead of 1172 would show that a limit was not applied.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"string coins", R"({"Wallet": {"coins": "459"}})"},
      {"negative coins", R"({"Wallet": {"coins": -1}})"},
      {"object coins", R"({"Wallet": {"coins": {}}})"},
      {"record not an object", R"({"Wallet": 5})"},
      {"required record missing", R"({"Other": {"x": 1}})"},
      {"empty object", "{}"},
      {"nested 100000 deep", R"({"Wallet": )" + Nested(100000, "1") + "}"},
      {"deep array under an unknown key", R"({"Wallet": {"coins": 1}, "junk": )" + Nested(10000, "") + "}"},
      {"too large",
       R"({"Wallet": {"coins": 1}, "pad": ")" + std::string(SaveStore::kMaxFileBytes, 'x') + "\"}"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    TempFolder caseFolder;
    // One store goes through all cases, keeping its record check, while a new folder keeps the
    // files set aside by one case out of the next one's count.
    store.SetFolder(caseFolder.Path());
    WithBackup(text);
    ScopedLogCapture log;
    json loaded;
    ASSERT_TRUE(store.LoadInto("Wallet", loaded));
    EXPECT_EQ(loaded, good);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(CountStartingWith(caseFolder, "save.json.damaged-"), 1);

    // The next save writes a fresh main file and leaves the backup, the last good file, alone.
    ASSERT_TRUE(store.Store("Wallet", json{{"coins", 5}}));
    EXPECT_EQ(json::parse(*ReadWholeFile(store.BackupPath())), (json{{"Wallet", good}}));
    // A small file shows that neither the long padding nor the deep nesting was carried over from
    // the damaged text.
    EXPECT_LT(std::filesystem::file_size(store.FilePath()), 1000u);
  }
}

TEST_F(SaveStoreLimits, BracketsInStringsAreTextNotNesting) {
  // The note begins with a backslash and a quote, both escaped on disk. A depth count that misread
  // the escapes would think the string had ended and take the 1000 brackets for nesting.
  const json record = {{"coins", 3}, {"note", "\\\"" + std::string(1000, '[') + "{"}};
  ASSERT_TRUE(store.Store("Wallet", record));
  ScopedLogCapture log;
  json loaded;
  ASSERT_TRUE(store.LoadInto("Wallet", loaded));
  EXPECT_EQ(loaded, record);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveStoreLimits, WithoutAGoodBackupTheDamagedRecordIsOfferedToItsLoader) {
  WriteRaw(store.FilePath(), R"({"Wallet": {"coins": "459", "name": "kept"}, "Other": {"x": 1}})");
  ScopedLogCapture log;
  json loaded;
  // The load fails and the record is available only through DamagedRecord, so a loader must ask
  // for it and judge its fields itself.
  EXPECT_FALSE(store.LoadInto("Wallet", loaded));
  EXPECT_EQ(store.DamagedRecord("Wallet"), (json{{"coins", "459"}, {"name", "kept"}}));
  // Still offered to a second loader after the file was moved aside, until a file is read.
  EXPECT_FALSE(store.LoadInto("Other", loaded));
  EXPECT_EQ(store.DamagedRecord("Other"), (json{{"x", 1}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);

  ASSERT_TRUE(store.Store("Wallet", good));
  EXPECT_TRUE(store.Exists("Wallet"));
  // Once a good file has been written and read, the damaged copy is dropped, so old values cannot
  // be offered over newer ones.
  EXPECT_TRUE(store.DamagedRecord("Wallet").is_null());
  EXPECT_FALSE(std::filesystem::exists(store.BackupPath()));  // the damaged file never becomes one

  // Text that did not parse offers nothing.
  WriteRaw(store.FilePath(), R"({"Wallet": {"coins": 1)");
  EXPECT_FALSE(store.LoadInto("Wallet", loaded));
  EXPECT_TRUE(store.DamagedRecord("Wallet").is_null());
}

TEST_F(SaveStoreLimits, ARecordItsCheckRefusesIsNotWritten) {
  ASSERT_TRUE(store.StoreAll(json{{"Wallet", good}, {"Other", {{"x", 1}}}}));
  ScopedLogCapture log;
  EXPECT_FALSE(store.Store("Wallet", json{{"coins", -5}}));
  // The whole file is compared, so a refused wallet must leave the other record as it was too.
  EXPECT_EQ(json::parse(*ReadWholeFile(store.FilePath())), (json{{"Wallet", good}, {"Other", {{"x", 1}}}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SaveStoreLimits, AThrowingCheckIsAFailedCheck) {
  ASSERT_TRUE(store.Store("Wallet", good));
  // Replaces the check after a good save. at() throws for the absent key, and as a single store
  // has made no backup, the load has nothing to fall back on.
  store.SetRecordCheck("Wallet",
                       [](const json& record, std::string&) { return record.at("missing").get<bool>(); });
  ScopedLogCapture log;
  json loaded;
  EXPECT_FALSE(store.LoadInto("Wallet", loaded));
  EXPECT_EQ(CountStartingWith(folder, "save.json.damaged-"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SaveStoreLimits, WrongTypedFieldsMergeWithoutThrowingWhenNoCheckGuardsThem) {
  // A separate store has no checks registered, so the wrongly typed fields get as far as the
  // merge.
  SaveStore unchecked(folder.Path());
  WriteRaw(unchecked.FilePath(), R"({"Player Data": {"money": {}, "level": {"a": {"b": 1}}}})");
  json existing = {{"money", 0}, {"level", {{"a", 3}}}, {"kept", true}};
  ASSERT_TRUE(unchecked.LoadInto("Player Data", existing));
  // The merge goes field by field: money 0 is replaced by an empty object, the number at level.a
  // gives way to {"b": 1}, and kept, which the file lacks, stays.
  EXPECT_EQ(existing, (json{{"money", json::object()}, {"level", {{"a", {{"b", 1}}}}}, {"kept", true}}));
}

TEST_F(SaveStoreLimits, UnknownRecordsMakeWayWhenTheFileWouldOutgrowItsLimit) {
  // Compact on disk, it would grow past the limit when written out with indentation.
  std::string wide = "[";
  // Each element takes 81 characters here, but with a line for every bracket and deeper
  // indentation at each level it grows many times over, so a twentieth of the limit is enough.
  for (int i = 0; wide.size() < SaveStore::kMaxFileBytes / 20; ++i) wide += (i ? "," : "") + Nested(40, "1");
  wide += "]";
  WriteRaw(store.FilePath(), R"({"Wallet": {"coins": 1}, "junk": )" + wide + "}");
  ScopedLogCapture log;
  // The compact file is within the limits and loads with its unknown record, so the later absence
  // of junk comes from the store.
  ASSERT_TRUE(store.Exists("junk"));
  ASSERT_TRUE(store.Store("Wallet", good));
  EXPECT_FALSE(store.Exists("junk"));
  EXPECT_TRUE(store.Exists("Wallet"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SaveStoreLimits, SpecialFilesInPlaceOfTheSaveAreSetAsideWithoutBlocking) {
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
  };
  // Reading any of these as a file would go wrong: opening a FIFO can wait for a writer, a folder
  // has no text, and /dev/zero never ends. The lambdas capture nothing, so they convert to the
  // plain function pointer in Case.
  const Case cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a link to a device",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder caseFolder;
    store.SetFolder(caseFolder.Path());
    WriteRaw(store.BackupPath(), json{{"Wallet", good}}.dump());
    c.make(store.FilePath());
    ScopedLogCapture log;
    json loaded;
    ASSERT_TRUE(store.LoadInto("Wallet", loaded));
    EXPECT_EQ(loaded, good);
    EXPECT_EQ(CountStartingWith(caseFolder, "save.json.damaged-"), 1);
    // Saving works only if the special file has left the main path, since a folder there could not
    // be replaced by a file.
    EXPECT_TRUE(store.Store("Wallet", good));
  }
}

}  // namespace
}  // namespace platform
