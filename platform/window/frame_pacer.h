#pragma once
// FramePacer: measures the real time between frames and holds a target frame rate by sleeping
// when the display does not pace the frames itself (no vsync, or a target below the refresh).
#include <chrono>

namespace platform {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultFrameRate = 60;  // for a target of -1 without vsync

  // `refreshRate` is the display's (0 when unknown); `vsync` whether swapping waits for it.
  FramePacer(bool vsync, int refreshRate);

  // Waits as long as needed for `targetFrameRate` (-1 or 0: the platform's default), then returns
  // the real seconds since the previous call (0 on the first).
  double Tick(int targetFrameRate);

  // The frame length the pacer sleeps toward, or 0 when vsync alone paces the frames.
  double SleepTarget(int targetFrameRate) const;

 private:
  bool vsync_;
  int refreshRate_;
  bool first_ = true;
  Clock::time_point last_{};
  Clock::time_point deadline_{};
};

}  // namespace platform
