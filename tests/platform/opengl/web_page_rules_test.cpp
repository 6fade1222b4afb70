// The browser backend's rules that need no browser: one finger is the pointer, and the canvas's
// pixels follow the device pixel ratio up to its cap, with pointer positions flipped to the
// engine's bottom-left origin.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/web/canvas_metrics.h"
#include "platform/window/web/touch_filter.h"

using namespace platform;

namespace {

TEST(TouchFilter, TheFirstFingerIsThePointerAndOthersAreIgnored) {
  enum Event { Down, Move, Up };
  struct Step {
    Event event;
    long finger;
    bool reachesPointer;
  };
  const std::vector<Step> steps = {
      {Move, 1, false},  // a move with no finger down
      {Down, 1, true},  {Move, 1, true},  {Down, 2, false}, {Move, 2, false},
      {Up, 2, false},                                        // a second finger: nothing
      {Down, 3, false},                                      // a third, still down after the first lifts
      {Up, 1, true},    {Move, 1, false}, {Move, 3, false},  // went down while another finger was the pointer
      {Down, 4, true},  {Move, 4, true},  {Up, 4, true},    {Up, 4, false},
  };
  TouchFilter fingers;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const bool reached = s.event == Down   ? fingers.Down(s.finger)
                         : s.event == Move ? fingers.Moves(s.finger)
                                           : fingers.Up(s.finger);
    EXPECT_EQ(reached, s.reachesPointer) << "step " << i << ", finger " << s.finger;
  }
  EXPECT_FALSE(fingers.Active());
}

TEST(CanvasMetrics, TheBackingStoreFollowsThePixelRatioUpToTheCap) {
  struct Case {
    glm::dvec2 css;
    double ratio;
    glm::ivec2 pixels;
  };
  const Case cases[] = {
      {{412, 915}, 1.0, {412, 915}},          {{412, 915}, 1.5, {618, 1373}},  // rounded, not truncated
      {{412, 915}, 2.625, {824, 1830}},                                        // a phone's ratio, capped at 2
      {{412, 915}, 0.5, {412, 915}},  // zoomed out: never below one pixel per CSS pixel
      {{412, 915}, std::nan(""), {412, 915}}, {{0, 0}, 2.0, {2, 2}},  // a canvas not laid out yet
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanvasBackingSize(c.css, c.ratio), c.pixels)
        << c.css.x << " x " << c.css.y << " at ratio " << c.ratio;
}

TEST(CanvasMetrics, PointerPositionsBecomeBackingPixelsFromTheBottomLeft) {
  const glm::dvec2 css{400, 800};
  const glm::ivec2 backing{800, 1600};
  EXPECT_EQ(CanvasPointerPixels({0, 0}, css, backing), glm::vec2(0, 1600));
  EXPECT_EQ(CanvasPointerPixels({400, 800}, css, backing), glm::vec2(800, 0));
  EXPECT_EQ(CanvasPointerPixels({100, 600}, css, backing), glm::vec2(200, 400));
}

}  // namespace
