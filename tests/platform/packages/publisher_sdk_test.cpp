/*
 * Drives the analytics recorder and compares its two outputs, the JSON lines on disk and the
 * records in memory. Lines are read back and parsed, then matched against expected objects once
 * their changing time field is removed. Further tests cover a second recorder on the same file and
 * a path that cannot be written.
 */
#include "platform/packages/publisher_sdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using nlohmann::json;
using testing_support::TempFolder;

std::vector<json> ReadLines(const std::filesystem::path& path) {
  std::vector<json> lines;
  std::ifstream in(path);
  // A parse error throws, so a record spread over several lines fails the test; a file that cannot
  // be opened gives an empty list.
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// Works on its own copy, so the caller's record keeps its time for the later comparison with the
// one in memory.
json WithoutTime(json record) {
  EXPECT_TRUE(record.contains("time") && record["time"].is_string()) << record;
  record.erase("time");
  return record;
}

TEST(PublisherSdk, WritesOneJsonLinePerCallAndRecordsIt) {
  TempFolder folder;
  // The folder "sub" does not exist yet, so the recorder has to make it before the first line can
  // be written.
  PublisherSdk sdk(folder.Path() / "sub" / "analytics.jsonl");
  const AnalyticsParams unlock = {{"missionName", std::string("UnlockArea") + std::to_string(1)}};
  sdk.Setup();
  sdk.MissionStarted(1, unlock);
  sdk.MissionComplete({{"missionName", std::string("UnlockArea3")}});
  sdk.MissionStarted(3, {{"missionName", std::string("UnlockArea3")},
                         {"flag", true},
                         {"count", int32_t{4}},
                         {"ratio", 0.5f},
                         {"at", glm::vec2(1.0f, 2.0f)},
                         {"none", Value{}}});
  EXPECT_TRUE(sdk.IsSetUp());

  const std::vector<json> expected = {
      {{"event", "setup"}},
      {{"event", "mission_started"}, {"mission", 1}, {"params", {{"missionName", "UnlockArea1"}}}},
      {{"event", "mission_complete"}, {"params", {{"missionName", "UnlockArea3"}}}},
      {{"event", "mission_started"},
       {"mission", 3},
       {"params",
        {{"missionName", "UnlockArea3"},
         {"flag", true},
         {"count", 4},
         {"ratio", 0.5},
         {"at", {1.0, 2.0}},
         {"none", nullptr}}}},
  };
  const std::vector<json> lines = ReadLines(sdk.FilePath());
  // Both sizes are asserted, not just expected, because the loop below indexes all three lists by
  // the same i.
  ASSERT_EQ(lines.size(), expected.size());
  ASSERT_EQ(sdk.Records().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(WithoutTime(lines[i]), expected[i]);
    EXPECT_EQ(sdk.Records()[i], lines[i]);
  }
}

TEST(PublisherSdk, AppendsToAnExistingFile) {
  TempFolder folder;
  const auto path = folder.Path() / "analytics.jsonl";
  PublisherSdk(path).Setup();
  PublisherSdk later(path);
  later.Setup();
  EXPECT_EQ(ReadLines(path).size(), 2u);
  // Records belong to one recorder: the file has two lines, but this instance made only the
  // second.
  EXPECT_EQ(later.Records().size(), 1u);
}

TEST(PublisherSdk, UnwritableFileWarnsOnceAndKeepsRecording) {
  TempFolder folder;
  // A regular file stands where the path needs a folder, so the log file cannot be created.
  std::ofstream(folder.Path() / "blocked") << "x";
  PublisherSdk sdk(folder.Path() / "blocked" / "analytics.jsonl");

  ScopedLogCapture log;
  sdk.Setup();
  sdk.MissionStarted(1, {});
  sdk.MissionComplete({});
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(sdk.Records().size(), 3u);

  sdk.SetFilePath(folder.Path() / "analytics.jsonl");  // a good path again: lines are written
  sdk.MissionComplete({});
  // Only the call after the path change is in the file; the three earlier records stay in memory
  // and are not written late.
  EXPECT_EQ(ReadLines(sdk.FilePath()).size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace platform
