/*
 * Steps a fresh world by one odd frame length per case, then checks that the clocks stay finite
 * and bounded and that a one-second real-time wait still ends on time.
 */
#include "platform/core/frame_time.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Waiter : Component {
  bool ended = false;
  Routine WaitRealSecond() {
    co_await WaitForSecondsRealtime(1.0);
    ended = true;
  }
};

// One frame of each odd length, then a real-time wait of one second ends after one second of
// ordinary frames: not at once, not never.
TEST(FrameTime, EveryFrameLengthKeepsTheClocksFiniteAndRealTimeWaitsOnTime) {
  struct Case {
    double elapsed;
    double unscaled;  // what the frame counts
  };
  // Negative and NaN lengths count as 0, and lengths above the maximum are cut to it, infinity
  // included.
  const Case cases[] = {{0, 0},
                        {-1, 0},
                        {std::nan(""), 0},
                        {kInf, FrameTime::kMaximumDeltaTime},
                        {-kInf, 0},
                        {1e-9, 1e-9},
                        {1.0 / 60, 1.0 / 60},
                        {10, FrameTime::kMaximumDeltaTime},
                        {8 * 3600, FrameTime::kMaximumDeltaTime},
                        {DBL_MAX, FrameTime::kMaximumDeltaTime}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    HeadlessWorld world;
    world.Frames(1);
    world.Step(c.elapsed);
    const FrameTime& clock = world.Clock();
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime, c.unscaled);
    for (double value : {clock.deltaTime, clock.time, clock.unscaledTime, clock.realtime})
      EXPECT_TRUE(std::isfinite(value)) << value;
    // The extra 1 leaves room for the ordinary frame run before the odd one.
    EXPECT_LE(clock.realtime, FrameTime::kMaximumRealElapsed + 1);

    auto* waiter = world.Create("waiter")->AddComponent<Waiter>();
    // Started after the odd frame, so that frame's length can't count towards the wait.
    waiter->StartRoutine(waiter->WaitRealSecond());
    // Totals of 0.9 and then 1.1 seconds bracket the one-second wait, with room for rounding to
    // whole frames.
    world.Seconds(0.9);
    EXPECT_FALSE(waiter->ended);
    world.Seconds(0.2);
    EXPECT_TRUE(waiter->ended);
  }
}

}  // namespace
