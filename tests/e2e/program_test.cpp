// The clackworks program itself: its headless summary, the automatic player, and its errors.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

namespace {

struct Ran {
  int status = -1;
  std::string out;
};

// Runs the program with `args`; standard output is captured, standard error passes through.
Ran RunProgram(const std::string& args, const std::string& prefix = "") {
  Ran ran;
  const std::string command = prefix + CLACKWORKS_PROGRAM + " " + args;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return ran;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) ran.out.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return ran;
}

TEST(Program, AutoplayForTenMinutesReachesLevelFiveAndUnlocksARow) {
  testing_support::TempFolder data;
  const Ran ran = RunProgram("--headless --autoplay --seconds 600 --seed 7 --data-dir " + data.Path().string());
  ASSERT_EQ(ran.status, 0) << ran.out;
  const auto summary = nlohmann::json::parse(ran.out, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << ran.out;
  for (const char* key : {"money", "clacks", "purchases", "merges", "maxLevel", "unlockedAreas", "frames",
                          "simulatedSeconds", "wallSeconds"})
    EXPECT_TRUE(summary.contains(key)) << key;
  EXPECT_GE(summary["maxLevel"].get<int>(), 5) << ran.out;
  EXPECT_GE(summary["unlockedAreas"].get<int>(), 1) << ran.out;
  EXPECT_EQ(summary["frames"].get<int>(), 36000);
  EXPECT_NEAR(summary["simulatedSeconds"].get<double>(), 600, 0.01);
}

TEST(Program, MoneyOfOneRunIsThereInTheNext) {
  testing_support::TempFolder data;
  const std::string dir = " --data-dir " + data.Path().string();
  const auto first = nlohmann::json::parse(RunProgram("--headless --autoplay --seconds 60 --seed 3" + dir).out);
  const auto second = nlohmann::json::parse(RunProgram("--headless --seconds 0.1 --seed 3" + dir).out);
  const int kept = first["money"].get<int>();
  EXPECT_GT(kept, 0);
  // The second run starts with what the first one had; its starter toy may clack once meanwhile.
  EXPECT_GE(second["money"].get<int>(), kept);
  EXPECT_LE(second["money"].get<int>(), kept + 4);
}

TEST(Program, ASecondRunAnHourLaterRestoresTheBoardAndPaysTheTimeAway) {
  testing_support::TempFolder data;
  const std::string dir = " --data-dir " + data.Path().string();
  constexpr long long kStart = 1766580000;
  const Ran first = RunProgram("--headless --autoplay --seconds 300 --seed 4 --now " + std::to_string(kStart) + dir);
  ASSERT_EQ(first.status, 0) << first.out;
  const auto played = nlohmann::json::parse(first.out);
  const auto save = [&data] {
    std::ifstream in(data.Path() / "save.json");
    return nlohmann::json::parse(in);
  };
  const nlohmann::json state = save()["Game State"];
  EXPECT_EQ(state["savedAt"], kStart + 300);  // the clock went on with the game

  // 3900 s after the first start, 3600 s after its save.
  const Ran second = RunProgram("--headless --seconds 1 --now " + std::to_string(kStart + 3900) + dir);
  ASSERT_EQ(second.status, 0) << second.out;
  const auto later = nlohmann::json::parse(second.out);
  EXPECT_EQ(later["maxLevel"], played["maxLevel"]);
  EXPECT_GE(later["clacks"].get<int>(), played["clacks"].get<int>());  // the counts go on
  EXPECT_EQ(later["purchases"], played["purchases"]);
  EXPECT_EQ(later["offlineSeconds"], 3600);
  // The rule by hand: every hanger toy earns 2^(level + 1) a calm one-second cycle; half of an hour.
  long long perSecond = 0;
  for (const auto& row : state["hangers"])
    for (const auto& slot : row)
      if (!slot.is_null()) perSecond += 1LL << (slot.get<int>() + 1);
  ASSERT_GT(perSecond, 0);
  EXPECT_EQ(later["offlineEarnings"], perSecond * 3600 / 2);
  EXPECT_EQ(save()["Player Data"]["money"], later["money"].get<long long>() + perSecond * 3600 / 2);
}

TEST(Program, SigtermEndsAHeadlessRunPolitelyWithItsSummaryAndASave) {
  testing_support::TempFolder data;
  const Ran ran = RunProgram("--headless --autoplay --seconds 100000 --seed 4 --data-dir " + data.Path().string(),
                             "timeout --preserve-status -s TERM 5 ");
  EXPECT_EQ(ran.status, 0);
  const auto summary = nlohmann::json::parse(ran.out, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << ran.out;
  EXPECT_LT(summary["simulatedSeconds"].get<double>(), 100000);
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "save.json"));
}

TEST(Program, BadFlagsAreRefusedInOneLineAndHelpAndVersionAnswer) {
  EXPECT_EQ(RunProgram("--no-such-flag 2>/dev/null").status, 2);
  EXPECT_EQ(RunProgram("--seconds -1 2>/dev/null").status, 2);
  EXPECT_EQ(RunProgram("--now yesterday 2>/dev/null").status, 2);
  const Ran help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--autoplay"), std::string::npos);
  const Ran version = RunProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("clackworks ", 0), 0u);
}

TEST(Program, WindowModeWithoutADisplaySaysSoAndSuggestsHeadless) {
  const Ran ran = RunProgram("--seconds 1 2>&1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  if (ran.status == 0) GTEST_SKIP() << "a display is available here";
  EXPECT_NE(ran.out.find("--headless"), std::string::npos) << ran.out;
}

}  // namespace
