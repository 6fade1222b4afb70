// clackworks: the game in a window, or headless for tests, benchmarks, screenshots and the
// automatic player. See --help.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplayer.h"
#include "app/escape_key.h"
#include "app/options.h"
#include "app/run_summary.h"
#include "content/game_content.h"
#include "game/data_manager.h"
#include "game/wall_clock.h"
#include "platform/audio/audio_system.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"
#include "platform/packages/data_folder.h"
#include "platform/packages/publisher_sdk.h"
#include "platform/packages/save_store.h"
#include "platform/window/headless_view.h"
#include "platform/window/quit_signals.h"
#include "platform/window/run_loop.h"
#include "platform/window/screenshot.h"

#ifndef CLACKWORKS_VERSION
#define CLACKWORKS_VERSION "0.0.0"
#endif

namespace clackworks::app {
namespace {

constexpr double kDefaultHeadlessSeconds = 60;
constexpr int kScreenshotWidth = 540;
constexpr int kScreenshotHeight = 960;

void PrepareWorld(platform::World& world, const Options& options) {
  if (!options.dataDir.empty()) {
    world.Get<platform::SaveStore>().SetFolder(options.dataDir);
    world.Get<platform::PublisherSdk>().SetFilePath(options.dataDir / "analytics.jsonl");
  }
  const std::uint64_t seed =
      options.seed ? *options.seed
                   : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  platform::Random::InitState(seed);
  if (options.now) world.Get<WallClock>().SetStart(*options.now);
  content::RegisterGame(world);
  world.LoadScene(content::kGameScene);
  world.Create("Escape Key")->AddComponent<EscapeKey>();
  if (options.autoplay) world.Create("Autoplayer")->AddComponent<Autoplayer>();
}

// Fixed 1/60 s frames as fast as the machine allows; renders only the screenshot frame.
int RunHeadless(platform::World& world, const Options& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  // The options hold --seconds within one frame .. a day, so this is a whole number of frames.
  const double seconds = options.seconds > 0 ? options.seconds : kDefaultHeadlessSeconds;
  const auto frames = static_cast<std::uint64_t>(seconds / platform::HeadlessView::kFrameSeconds + 0.5);
  std::uint64_t played = 0;
  for (; played < frames && !platform::QuitSignals::Requested() && !world.App().quitting; ++played)
    world.Step(platform::HeadlessView::kFrameSeconds);

  int status = 0;
  if (!options.screenshot.empty()) {
    std::string error;
    if (platform::RenderHeadlessScreenshot(world, options.screenshot, kScreenshotWidth, kScreenshotHeight,
                                           &error)) {
      ++played;
    } else {
      std::cerr << "clackworks: no screenshot: " << error << "\n";
      status = 1;
    }
  }
  world.Quit();  // saves the player record
  platform::QuitSignals::Restore();
  if (const DataManager* data = DataManager::instance.get(); data && data->SaveFailing()) {
    std::cerr << "clackworks: the game could not be saved (see the warnings above)\n";
    status = 1;
  }
  RunClock clock;
  clock.frames = played;
  clock.simulatedSeconds = world.Clock().unscaledTime;
  clock.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::cout << RunSummaryJson(world, clock) << std::endl;
  return status;
}

int RunWindow(platform::World& world, const Options& options) {
  platform::RunOptions run;
  run.seconds = options.seconds;
  run.screenshot = options.screenshot;
  if (!options.screenshot.empty() && options.seconds > 0) run.screenshotAfterSeconds = options.seconds;
  run.onWindowOpen = [&world] { world.Get<platform::AudioSystem>().OpenDevice(); };
  std::string error;
  const int status = platform::RunWindowed(world, run, &error);
  if (status != 0) std::cerr << "clackworks: " << error << "\n";
  return status;
}

}  // namespace
}  // namespace clackworks::app

int main(int argc, char** argv) {
  using namespace clackworks::app;
  const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "clackworks: " << parsed.error << "\n";
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "clackworks " << CLACKWORKS_VERSION << "\n";
    return 0;
  }
  // Headless runs take SIGINT and SIGTERM as a request to quit (and save) from the start; the
  // window's run loop installs the same handlers itself.
  if (options.headless) platform::QuitSignals::Install();
  platform::World world;
  // A data folder the game cannot write in ends a headless run before it plays; in the window
  // the game plays on and tells the player it cannot save.
  const std::filesystem::path dataFolder =
      options.dataDir.empty() ? platform::DefaultDataFolder() : options.dataDir;
  const std::string folderProblem = platform::DataFolderProblem(dataFolder);
  if (!folderProblem.empty()) {
    std::cerr << "clackworks: cannot keep the saved game in " << dataFolder.string() << ": " << folderProblem
              << "\n";
    if (options.headless) return 1;
  }
  PrepareWorld(world, options);
  if (!folderProblem.empty()) {
    if (clackworks::DataManager* data = clackworks::DataManager::Instance()) data->OnSaveResult(false);
  }
  return options.headless ? RunHeadless(world, options) : RunWindow(world, options);
}
