#pragma once
// PublisherSdk: the analytics calls of the game (set-up, mission started, mission complete).
// Each call becomes one JSON line appended to a local file, "analytics.jsonl" in the data folder
// by default:
//   {"event":"setup","time":"2024-05-01T12:00:00Z"}
//   {"event":"mission_started","mission":1,"params":{"missionName":"UnlockArea1"},"time":...}
//   {"event":"mission_complete","params":{"missionName":"UnlockArea1"},"time":...}
// The same objects are kept in Records() for tests. A file that cannot be written gives one
// warning (per path) and the calls go on being recorded.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/packages/value.h"

namespace platform {

using AnalyticsParams = std::map<std::string, Value>;

class PublisherSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  PublisherSdk();  // the default data folder
  explicit PublisherSdk(std::filesystem::path filePath);
  ~PublisherSdk();

  const std::filesystem::path& FilePath() const { return filePath_; }
  void SetFilePath(std::filesystem::path filePath);

  void Setup();
  void MissionStarted(int number, const AnalyticsParams& params);
  void MissionComplete(const AnalyticsParams& params);

  bool IsSetUp() const { return setUp_; }
  // Every call so far as its JSON object, oldest first (the "time" field included).
  const std::vector<nlohmann::json>& Records() const { return records_; }
  void ClearRecords();

 private:
  void Write(nlohmann::json record);

  std::filesystem::path filePath_;
  std::vector<nlohmann::json> records_;
  bool setUp_ = false;
  bool warned_ = false;
};

}  // namespace platform
