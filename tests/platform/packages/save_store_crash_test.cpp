// A save killed at any moment leaves the old record or the new one. A child process stores a
// growing counter in a loop, small records and 256 KiB ones in turn, and is killed with SIGKILL
// at a random moment, a few hundred times; after each kill the file on disk loads, with no
// warning, a counter no older than the last one seen.
#include "platform/packages/save_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr int kKills = 300;

bool CheckCounter(const json& record, std::string& problem) {
  if (record.is_object() && record.contains("counter") && record["counter"].is_number_integer()) return true;
  problem = "counter is not a whole number";
  return false;
}

// The child: counts from `start`, storing every value, until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, std::int64_t start, int ready) {
  SaveStore store(folder);
  store.SetRecordCheck("Counter", CheckCounter, SaveStore::Presence::kRequired);
  const std::string large(256 * 1024, 'x');
  for (std::int64_t counter = start;; ++counter) {
    json record = {{"counter", counter}};
    if (counter % 2) record["padding"] = large;
    store.Store("Counter", record);
    if (counter == start) {
      const char byte = 1;
      (void)!::write(ready, &byte, 1);
    }
  }
}

TEST(SaveStoreCrash, AKillAtAnyMomentLeavesTheOldOrTheNewRecord) {
  testing_support::TempFolder folder;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> microseconds(0, 3000);
  std::int64_t lastSeen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      SaveForever(folder.Path(), lastSeen + 1, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char byte = 0;
    ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1);  // its first store is done
    ::close(pipeEnds[0]);
    ::usleep(static_cast<useconds_t>(microseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    ScopedLogCapture log;
    SaveStore reader(folder.Path());
    reader.SetRecordCheck("Counter", CheckCounter, SaveStore::Presence::kRequired);
    json record;
    ASSERT_TRUE(reader.LoadInto("Counter", record)) << "after kill " << kill;
    ASSERT_EQ(log.Count(LogLevel::Warning), 0) << "after kill " << kill;
    const std::int64_t counter = record["counter"].get<std::int64_t>();
    ASSERT_GT(counter, lastSeen) << "after kill " << kill;
    lastSeen = counter;
  }
}

}  // namespace
}  // namespace platform
