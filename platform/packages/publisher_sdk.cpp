/*
 * Each event method builds a JSON object and passes it to Write, which stamps it, tries to append
 * it to the file and then keeps it in memory even if the append failed.
 */
#include "platform/packages/publisher_sdk.h"

#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/packages/data_folder.h"
#include "platform/packages/file_io.h"

namespace platform {
namespace {

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

nlohmann::json ToJson(const AnalyticsParams& params) {
  // Starts as an object so that empty params give {} rather than null.
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : params) object[key] = platform::ToJson(value);
  return object;
}

}  // namespace

PublisherSdk::PublisherSdk() : PublisherSdk(DefaultDataFolder() / kFileName) {}
PublisherSdk::PublisherSdk(std::filesystem::path filePath) : filePath_(std::move(filePath)) {}
PublisherSdk::~PublisherSdk() = default;

void PublisherSdk::ClearRecords() { records_.clear(); }

void PublisherSdk::SetFilePath(std::filesystem::path filePath) {
  filePath_ = std::move(filePath);
  // Even setting the same path again allows one more warning.
  warned_ = false;
}

void PublisherSdk::Setup() {
  setUp_ = true;
  // A list of pairs that start with strings becomes an object, which the "time" assignment in
  // Write needs.
  Write({{"event", "setup"}});
}

void PublisherSdk::MissionStarted(int number, const AnalyticsParams& params) {
  Write({{"event", "mission_started"}, {"mission", number}, {"params", ToJson(params)}});
}

void PublisherSdk::MissionComplete(const AnalyticsParams& params) {
  Write({{"event", "mission_complete"}, {"params", ToJson(params)}});
}

void PublisherSdk::Write(nlohmann::json record) {
  record["time"] = UtcNow();
  std::string error;
  // Indent -1 keeps the record on one line; replace stops invalid UTF-8 from throwing.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The append comes first in the condition, so it is tried even after a warning.
  if (!AppendLine(filePath_, line, &error) && !warned_) {
    warned_ = true;
    Log::Warning("publisher sdk: analytics not written: " + error);
  }
  records_.push_back(std::move(record));
}

}  // namespace platform
