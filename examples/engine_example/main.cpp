// engine_example: the engine layer on its own — lit primitives, a tube, world text, particles
// and a canvas button — in a window, or headless into a PNG.
//   engine_example                         a window (F1 inspector, F2 debug lines)
//   engine_example --headless --screenshot out.png [--seconds 1] [--quality 3]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "examples/engine_example/example_scene.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"
#include "platform/input/input_facade.h"
#include "platform/window/headless_view.h"
#include "platform/window/run_loop.h"

namespace {

struct Options {
  bool headless = false;
  std::string screenshot;
  // Negative means not given: headless then simulates one second, a window gets 0.
  double seconds = -1;
  // Negative leaves the quality level as it is.
  int quality = -1;
  int width = 540, height = 960;
  bool inspector = false;
};

void PrintHelp() {
  std::puts(
      "usage: engine_example [options]\n"
      "  --headless          no window; with --screenshot writes a PNG\n"
      "  --screenshot FILE   write a frame as PNG (headless: after --seconds of frames)\n"
      "  --seconds N         headless: simulated seconds before the picture (default 1);\n"
      "                      window: quit after N seconds\n"
      "  --quality N|NAME    0 Low, 1 Medium, 2 High, 3 Ultra\n"
      "  --size WxH          picture or window size (default 540x960)\n"
      "  --inspector         open the inspector (F1) from the start\n"
      "keys: F1 inspector, F2 debug lines, Escape quits");
}

// Names must match in case; anything else goes through atoi, so "2" gives 2 and text that is no
// number gives 0.
int ParseQuality(std::string_view value) {
  const char* names[] = {"Low", "Medium", "High", "Ultra"};
  for (int i = 0; i < 4; ++i)
    if (value == names[i]) return i;
  return std::atoi(std::string(value).c_str());
}

// Fills options from left to right, so a repeated option keeps its last value. False makes main
// return 2; --help ends the process here with 0.
bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but comes last fails its test and ends in the unknown-option
    // branch.
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") options.headless = true;
    else if (arg == "--inspector") options.inspector = true;
    else if (arg == "--screenshot" && hasValue) options.screenshot = argv[++i];
    else if (arg == "--seconds" && hasValue) options.seconds = std::atof(argv[++i]);
    else if (arg == "--quality" && hasValue) options.quality = ParseQuality(argv[++i]);
    else if (arg == "--size" && hasValue) {
      // Both numbers are needed: "800x600" passes, "800" is refused.
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return false;
    } else if (arg == "--help" || arg == "-h") {
      PrintHelp();
      std::exit(0);
    } else {
      std::fprintf(stderr, "engine_example: unknown option '%s' (try --help)\n", argv[i]);
      return false;
    }
  }
  return true;
}

// Quits on Escape, like closing the window.
class EscapeQuits : public platform::Component {
 public:
  void Update() override {
    if (platform::Input::KeyWentDown(platform::Key::Escape)) platform::Application::Quit();
  }
};

}  // namespace

// Builds one world and then either steps it without a window or hands it to RunWindowed. Returns 0
// on success, 1 when rendering or the window fails, 2 for a bad command line.
int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  platform::World world;
  // Set before the scene is built, so code that reads the screen size while building sees the
  // requested one.
  world.App().screenWidth = options.width;
  world.App().screenHeight = options.height;
  if (options.quality >= 0) platform::Quality::SetLevel(options.quality);
  example::BuildExampleScene(world);
  world.Create("Keys")->AddComponent<EscapeQuits>();

  if (options.headless) {
    const double seconds = options.seconds >= 0 ? options.seconds : 1.0;
    // Adding 0.5 rounds to the nearest frame at 60 per second: 0.33 seconds is 19.8, so 20 frames.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    // A fixed step, independent of real time, keeps simulated time the same on slow and fast
    // machines.
    for (int i = 1; i < frames; ++i) world.Step(1.0 / 60.0);
    if (options.screenshot.empty()) {
      std::printf("engine_example: %d frames headless, %zu objects\n", frames, world.ObjectCount());
      return 0;
    }
    std::string error;
    if (!platform::RenderHeadlessScreenshot(world, options.screenshot, options.width, options.height,
                                            &error)) {
      std::fprintf(stderr, "engine_example: %s\n", error.c_str());
      return 1;
    }
    std::printf("engine_example: wrote %s (%dx%d, %s)\n", options.screenshot.c_str(), options.width,
                options.height,
                platform::Quality::Names()[static_cast<std::size_t>(platform::Quality::Level())].c_str());
    return 0;
  }

  platform::RunOptions run;
  run.window.title = "Clackworks engine example";
  run.window.width = options.width;
  run.window.height = options.height;
  // The default of -1 and an explicit 0 both become 0 here, while headless takes an explicit 0 as
  // no simulated time.
  run.seconds = options.seconds > 0 ? options.seconds : 0;
  run.screenshot = options.screenshot;
  run.inspectorOpen = options.inspector;
  std::string error;
  if (platform::RunWindowed(world, run, &error) != 0) {
    std::fprintf(stderr, "engine_example: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
