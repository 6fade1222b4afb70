// The window layer: events into input, quitting, pacing, headless pictures.
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/input/input_facade.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/headless_view.h"
#include "platform/window/quit_signals.h"
#include "platform/window/run_loop.h"
#include "platform/window/window.h"
#include "tests/support/headless_world.h"
#include "tests/support/lifecycle_recorder.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace opengl_test {
namespace {

// Gives each test a new headless window 100 wide and 200 high and its own world. SDL events go
// into SDL's queue through Push, PumpEvents hands them to the world, and the tests then read the
// Input and Application facades.
class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.headless = true;
    options.width = 100;
    options.height = 200;
    std::string error;
    window_ = Window::Open(options, &error);
    // A skip in SetUp also skips the test body, so the tests use window_ without a null check.
    if (!window_) GTEST_SKIP() << error;
  }
  // SDL copies the event into its queue, so passing the local by address is enough. An ASSERT here
  // returns from Push alone; the calling test goes on after a failure.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // SDL_Event is a union, so the position has to go into the member that belongs to the type:
  // motion for moves, button for presses and releases. The y given here counts down from the top,
  // as SDL reports it.
  SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Only the keycode is set. The zeroed rest leaves the repeat field at 0, which marks a first
  // press and not an auto-repeat.
  SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
  }

  testing_support::Journal journal_;  // outlives the world, which writes into it as it goes
  std::unique_ptr<Window> window_;
  testing_support::HeadlessWorld world_;
};

// The window is 200 high, so SDL's y of 20 from the top becomes 200 - 20 = 180 from the bottom,
// and 150 becomes 50; x is unchanged.
TEST_F(WindowEventsTest, MouseBecomesPointerEventsInPixelsFromTheBottomLeft) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  window_->PumpEvents(world_);
  world_.Frames(1);
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 180));

  Push(Mouse(SDL_MOUSEMOTION, 30, 150));
  Push(Mouse(SDL_MOUSEBUTTONUP, 30, 150));
  window_->PumpEvents(world_);
  world_.Frames(1);
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(30, 50));
}

TEST_F(WindowEventsTest, KeysReachInputAndTheKeyHookAndAHookCanKeepAnEvent) {
  std::vector<int> seen;
  window_->SetKeyHook([&](int key) { seen.push_back(key); });
  Push(KeyDown(SDLK_F1));
  Push(KeyDown(SDLK_RETURN));
  Push(KeyDown(SDLK_a));  // not an engine key
  window_->PumpEvents(world_);
  world_.Frames(1);
  EXPECT_TRUE(Input::KeyWentDown(Key::F1));
  EXPECT_TRUE(Input::KeyWentDown(Key::Enter));
  // The key hook gets raw SDL keycodes in the order pushed, including the one that Input has no
  // key for.
  EXPECT_EQ(seen, (std::vector<int>{SDLK_F1, SDLK_RETURN, SDLK_a}));

  // Returning true keeps the event from the world, so the press below must not show up as a
  // pointer press.
  window_->SetEventHook([](const SDL_Event& e) { return e.type == SDL_MOUSEBUTTONDOWN; });
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  window_->PumpEvents(world_);
  world_.Frames(1);
  EXPECT_FALSE(Input::PointerWentDown());
}

TEST_F(WindowEventsTest, ClosingQuitsTheWorldAndFocusReachesIt) {
  world_.Create("R")->AddComponent<testing_support::Recorder>(
      [&](testing_support::Recorder& r) { r.journal = &journal_; });
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  window_->PumpEvents(world_);
  // No frame has run since the pump: the focus change takes effect within PumpEvents itself, and
  // so does the quit below.
  EXPECT_FALSE(Application::IsFocused());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  window_->PumpEvents(world_);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "r:Quit"), 1);
}

// Sends SIGTERM to the process from its third frame, as `kill` would.
class TerminateSoon : public Component {
 public:
  int frames = 0;
  void Update() override {
    // raise runs the signal's handler before it returns, so the quit request is already made when
    // this Update ends. Without a handler in place, SIGTERM would end the whole test process.
    if (++frames == 3) std::raise(SIGTERM);
  }
};

TEST(RunLoopTest, SigtermQuitsTheWorldAndEndsTheLoop) {
  // The window mode, unseen: asking for the offscreen driver by name lets it open without a display.
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // A copy is needed because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::string saved = previous ? previous : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  testing_support::Journal journal;
  testing_support::HeadlessWorld world;
  world.Create("R")->AddComponent<testing_support::Recorder>(
      [&](testing_support::Recorder& r) { r.journal = &journal; });
  auto* terminate = world.Create("T")->AddComponent<TerminateSoon>();
  RunOptions options;
  options.window.width = 120;
  options.window.height = 200;
  options.seconds = 30;  // a safety net: the signal ends it long before
  std::string error;
  // The result is kept and checked only after the environment is restored, since the skip and the
  // ASSERT below return early and would leave the offscreen driver set for later tests.
  const int code = RunWindowed(world, options, &error);
  if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
  // Only a failure that mentions OpenGL skips the test; another failure to start still fails it.
  if (code != 0 && error.find("OpenGL") != std::string::npos) GTEST_SKIP() << error;
  ASSERT_EQ(code, 0) << error;
  // The signal comes in the third Update and no fourth one follows.
  EXPECT_EQ(terminate->frames, 3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:Quit"), 1);
  EXPECT_EQ(world.App().screenWidth, 120);  // the drawable size reached Screen
}

TEST(RunLoopTest, WithoutADisplayTheWindowModeSaysSo) {
  // With one of these variables set, a window might really open, and the error expected below
  // would not come.
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"))
    GTEST_SKIP() << "a display (or a chosen video driver) is present";
  testing_support::HeadlessWorld world;
  std::string error;
  EXPECT_EQ(RunWindowed(world, RunOptions{}, &error), 1);
  EXPECT_NE(error.find("no display found; run with --headless"), std::string::npos) << error;
  // Failing to open a window is reported through the return code and the text; the world itself is
  // not told to quit.
  EXPECT_FALSE(world.App().quitting);
}

// A target of -1 falls back to the refresh rate, so 60 Hz without vsync sleeps to 1/60 s. With
// vsync a sleep is needed only for a target below the refresh rate: 30 on a 60 Hz display gives
// 1/30 s, while 60 and 120 give 0.
TEST(FramePacerTest, SleepsOnlyWhereTheDisplayDoesNotPaceTheFrames) {
  struct Case {
    bool vsync;
    int refresh, target;
    double sleep;
  };
  for (const Case& c : {Case{false, 60, -1, 1.0 / 60}, Case{false, 0, 30, 1.0 / 30}, Case{true, 60, -1, 0},
                        Case{true, 60, 60, 0}, Case{true, 60, 120, 0}, Case{true, 60, 30, 1.0 / 30}}) {
    EXPECT_DOUBLE_EQ(FramePacer(c.vsync, c.refresh).SleepTarget(c.target), c.sleep)
        << "vsync " << c.vsync << " refresh " << c.refresh << " target " << c.target;
  }
}

TEST(FramePacerTest, HoldsTheTargetFrameRate) {
  FramePacer pacer(false, 0);
  // The first tick has no earlier frame to measure from, so it reports zero time.
  EXPECT_EQ(pacer.Tick(100), 0.0);
  double total = 0;
  for (int i = 0; i < 5; ++i) total += pacer.Tick(100);
  // Five ticks at 100 frames per second come to 50 ms, and 45 leaves room for timer rounding.
  // There is no upper bound because a busy machine may sleep longer.
  EXPECT_GE(total, 0.045);  // five frames of at least about 10 ms
}

TEST(HeadlessScreenshotTest, WritesAPngAndExplainsWhatGoesWrong) {
  testing_support::HeadlessWorld world;
  testing_support::TempFolder folder;
  std::string error;
  // A small trial view shows whether this machine can render headless at all, so that a failure
  // further down is a real one.
  if (!HeadlessView::Create(8, 8, &error)) GTEST_SKIP() << error;

  const auto path = folder.Path() / "frame.png";
  ASSERT_TRUE(RenderHeadlessScreenshot(world, path, 64, 48, &error)) << error;
  std::ifstream png(path, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  // A PNG file starts with a non-ASCII byte followed by the letters PNG, hence the offset of 1. If
  // the file could not be read, the zeroed buffer fails the comparison.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_EQ(world.App().screenWidth, 64);

  // The parent folder does not exist and is not created for the caller.
  EXPECT_FALSE(RenderHeadlessScreenshot(world, folder.Path() / "missing" / "frame.png", 64, 48, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  // The path was writable above, so the zero width is the only thing wrong here.
  EXPECT_FALSE(RenderHeadlessScreenshot(world, path, 0, 48, &error));
  EXPECT_NE(error.find("positive size"), std::string::npos) << error;
}

}  // namespace
}  // namespace opengl_test
