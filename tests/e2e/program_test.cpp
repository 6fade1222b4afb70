// The clackworks program itself: its headless summary, the automatic player, and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "tests/support/temp_folder.h"

namespace {

// A status of -1 means that the pipe could not be opened or that the command did not exit
// normally; otherwise it is the exit code.
struct Ran {
  int status = -1;
  std::string out;
};

// Runs the program with `args`; standard output is captured, standard error passes through.
Ran RunProgram(const std::string& args, const std::string& prefix = "") {
  Ran ran;
  // The shell parses this line. A prefix must therefore end with its own space, redirections such
  // as 2>&1 can be passed inside args, and a folder path with spaces would be split.
  const std::string command = prefix + CLACKWORKS_PROGRAM + " " + args;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return ran;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) ran.out.append(buffer.data(), n);
  // pclose waits for the command and returns a raw wait status, which has to be decoded before it
  // can be compared with an exit code.
  const int raw = ::pclose(pipe);
  ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return ran;
}

TEST(Program, AutoplayForTenMinutesReachesLevelFiveAndUnlocksARow) {
  testing_support::TempFolder data;
  const Ran ran =
      RunProgram("--headless --autoplay --seconds 600 --seed 7 --data-dir " + data.Path().string());
  ASSERT_EQ(ran.status, 0) << ran.out;
  // With exceptions switched off, bad output parses to a discarded value. The object check then
  // fails with the output printed, where an exception would hide it.
  const auto summary = nlohmann::json::parse(ran.out, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << ran.out;
  for (const char* key : {"money", "clacks", "purchases", "merges", "maxLevel", "unlockedAreas", "frames",
                          "simulatedSeconds", "wallSeconds"})
    EXPECT_TRUE(summary.contains(key)) << key;
  EXPECT_GE(summary["maxLevel"].get<int>(), 5) << ran.out;
  EXPECT_GE(summary["unlockedAreas"].get<int>(), 1) << ran.out;
  // The headless run steps at 60 frames a simulated second: 600 x 60 = 36000.
  EXPECT_EQ(summary["frames"].get<int>(), 36000);
  EXPECT_NEAR(summary["simulatedSeconds"].get<double>(), 600, 0.01);
}

TEST(Program, MoneyOfOneRunIsThereInTheNext) {
  testing_support::TempFolder data;
  const std::string dir = " --data-dir " + data.Path().string();
  const auto first =
      nlohmann::json::parse(RunProgram("--headless --autoplay --seconds 60 --seed 3" + dir).out);
  // This run has no automatic player, so nothing is bought and the money can only be what was
  // loaded plus a clack.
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
  // A fixed start passed with --now makes the saved time and the time away exact numbers, whatever
  // the real clock says.
  constexpr long long kStart = 1766580000;
  const Ran first =
      RunProgram("--headless --autoplay --seconds 300 --seed 4 --now " + std::to_string(kStart) + dir);
  ASSERT_EQ(first.status, 0) << first.out;
  const auto played = nlohmann::json::parse(first.out);
  // The file is opened again at each call, so the same lambda shows the save after the first run
  // and, later, after the second.
  const auto save = [&data] {
    std::ifstream in(data.Path() / "save.json");
    return nlohmann::json::parse(in);
  };
  // The board is copied here because the second run writes the file again, and the expected
  // earnings are worked out from what the first run left.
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
  // Without a toy on a hanger the earnings check below would compare 0 with 0 and prove nothing.
  ASSERT_GT(perSecond, 0);
  // A single level 2 toy, for example, gives 1 << 3 = 8 a second, so 8 x 3600 / 2 = 14400.
  EXPECT_EQ(later["offlineEarnings"], perSecond * 3600 / 2);
  // Nobody collects the earnings in this run, so the summary's money leaves them out while the
  // save written at the end already includes them.
  EXPECT_EQ(save()["Player Data"]["money"], later["money"].get<long long>() + perSecond * 3600 / 2);
}

TEST(Program, SigtermEndsAHeadlessRunPolitelyWithItsSummaryAndASave) {
  testing_support::TempFolder data;
  // A simulated day is far more than the run is meant to finish in the 5 s before the signal. With
  // --preserve-status, timeout passes on the program's own exit code in place of its 124, so a 0
  // shows that the program ended by itself after the signal.
  const Ran ran =
      RunProgram("--headless --autoplay --seconds 86400 --seed 4 --data-dir " + data.Path().string(),
                 "timeout --preserve-status -s TERM 5 ");
  EXPECT_EQ(ran.status, 0);
  const auto summary = nlohmann::json::parse(ran.out, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << ran.out;
  EXPECT_LT(summary["simulatedSeconds"].get<double>(), 86400);
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "save.json"));
}

// Only the player record is written, with no game state beside it. The temporary stream closes at
// the end of the statement, so the file is complete before the program starts.
void WriteSave(const std::filesystem::path& path, const nlohmann::json& playerData) {
  std::ofstream(path) << nlohmann::json{{"Player Data", playerData}}.dump();
}

// A missing file, bad JSON and an absent record all come back as a null value, so callers need
// just one is_object check.
nlohmann::json StoredPlayerData(const std::filesystem::path& path) {
  std::ifstream in(path);
  const auto file = nlohmann::json::parse(in, nullptr, false);
  return file.is_object() && file.contains("Player Data") ? file["Player Data"] : nlohmann::json();
}

const nlohmann::json kSavedPlayer = {
    {"money", 1172}, {"level", 0}, {"enableSound", true}, {"enableHaptic", true}, {"qualityLevel", 1}};

TEST(Program, AFolderItCannotSaveInEndsAHeadlessRunInOneLine) {
  testing_support::TempFolder data;
  std::ofstream(data.Path() / "a-file") << "x";
  // Three ways a folder can be unusable: the path is a plain file, it leads through a plain file,
  // or it is a system directory that takes no new files.
  for (const std::string& dir : {(data.Path() / "a-file").string(),
                                 (data.Path() / "a-file" / "below").string(), std::string("/proc")}) {
    SCOPED_TRACE(dir);
    // Standard error is joined to the captured output, since the message is expected there and the
    // checks below need it.
    const Ran ran = RunProgram("--headless --seconds 1 --data-dir " + dir + " 2>&1");
    EXPECT_EQ(ran.status, 1);
    // rfind with position 0 matches at the start only, so this is a prefix test; the reason after
    // the colon may vary. One newline in the whole output then proves that nothing else was
    // printed.
    EXPECT_EQ(ran.out.rfind("clackworks: cannot keep the saved game in " + dir + ": ", 0), 0u) << ran.out;
    EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 1) << ran.out;
  }
  // A refused argument gives 2, as for the bad flags further down, while a folder that cannot be
  // used gives 1.
  EXPECT_EQ(RunProgram("--headless --data-dir '' 2>/dev/null").status, 2);
}

TEST(Program, AFifoInPlaceOfTheSaveIsSetAsideWithoutBlocking) {
  testing_support::TempFolder data;
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
  ASSERT_EQ(::mkfifo((data.Path() / "save.json").c_str(), 0644), 0);
  // The time limit turns a blocked start into a failed status, so the test cannot hang at this
  // step.
  const Ran ran = RunProgram("--headless --seconds 0.1 --data-dir " + data.Path().string() + " 2>/dev/null",
                             "timeout -s KILL 30 ");
  EXPECT_EQ(ran.status, 0);
  EXPECT_TRUE(StoredPlayerData(data.Path() / "save.json").is_object());
  int setAside = 0;
  // The comparison adds 1 for each name with the prefix. Exactly one is expected: the FIFO is kept
  // under a new name and not deleted.
  for (const std::string& name : data.Names()) setAside += name.rfind("save.json.damaged-", 0) == 0;
  EXPECT_EQ(setAside, 1);
}

// A main file with string money beside a good backup used to reset the player and, at the next
// start, copy the bad file over the backup.
TEST(Program, ADamagedSaveStartsFromTheBackupAndTheBackupSurvivesTwoStarts) {
  testing_support::TempFolder data;
  nlohmann::json bad = kSavedPlayer;
  // The file stays valid JSON and just the type of one value is wrong, so parsing alone does not
  // reveal the damage.
  bad["money"] = "459";
  WriteSave(data.Path() / "save.json", bad);
  WriteSave(data.Path() / "save.json.bak", kSavedPlayer);
  const std::string args =
      "--headless --seconds 0.1 --seed 3 --data-dir " + data.Path().string() + " 2>/dev/null";
  const auto first = nlohmann::json::parse(RunProgram(args).out);
  // The second start is the one that could carry a bad main file over the backup, so both files
  // are checked after it.
  RunProgram(args);
  for (const char* name : {"save.json", "save.json.bak"}) {
    SCOPED_TRACE(name);
    const nlohmann::json stored = StoredPlayerData(data.Path() / name);
    ASSERT_TRUE(stored.is_object());
    EXPECT_GE(stored["money"].get<int>(), 1172);  // its starter toy may clack meanwhile
    // Allows 4 for each of the two runs, as in the test of one run's money: 1172 to 1180.
    EXPECT_LE(stored["money"].get<int>(), 1172 + 8);
  }
  EXPECT_GE(first["money"].get<int>(), 1172);
}

// A run of one frame ends before the game has counted the stored money; it still reports it.
TEST(Program, TheSummaryReportsTheMoneyTheSaveHolds) {
  testing_support::TempFolder data;
  WriteSave(data.Path() / "save.json", kSavedPlayer);
  // 0.016667 s is one frame at 60 a second, too short for a clack, so the money must match the
  // stored 1172 exactly.
  const Ran ran = RunProgram("--headless --seconds 0.016667 --data-dir " + data.Path().string());
  ASSERT_EQ(ran.status, 0);
  const auto summary = nlohmann::json::parse(ran.out);
  EXPECT_EQ(summary["frames"], 1);
  EXPECT_EQ(summary["money"], StoredPlayerData(data.Path() / "save.json")["money"]);
  EXPECT_EQ(summary["money"], 1172);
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
  // The three variables are removed so that neither a display nor a forced video driver of the
  // calling environment reaches the program.
  const Ran ran = RunProgram("--seconds 1 2>&1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  if (ran.status == 0) GTEST_SKIP() << "a display is available here";
  EXPECT_NE(ran.out.find("--headless"), std::string::npos) << ran.out;
}

// Without a sound card the player reads one line about it, not the sound libraries' own chatter.
TEST(Program, WindowModeWithoutASoundCardSaysSoInOneLine) {
  testing_support::TempFolder data;
  // The offscreen driver lets window mode run without a display. ALSOFT_LOGLEVEL is removed
  // because a value from the environment could make OpenAL Soft print lines of its own.
  const Ran ran = RunProgram("--seconds 0.2 --data-dir " + data.Path().string() + " 2>&1",
                             "env -u ALSOFT_LOGLEVEL SDL_VIDEODRIVER=offscreen ");
  ASSERT_EQ(ran.status, 0) << ran.out;
  if (ran.out.empty()) GTEST_SKIP() << "a sound card is available here";
  // The whole output is compared, so any further line from a library fails the test.
  EXPECT_EQ(ran.out, "[warning] audio: no output device, running silent\n");
}

}  // namespace
