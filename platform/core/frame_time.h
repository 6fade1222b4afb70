#pragma once
// The clock of one world, advanced in step 1 of every frame.
//
// The real elapsed time of a frame comes from outside (the OS clock, a test, a replay) and is
// taken only within range: NaN and anything below 0 count as 0, anything above
// kMaximumRealElapsed (+inf and DBL_MAX included) as that maximum, so no clock is ever NaN or
// infinite and every real-time wait still ends on time after such a frame.
#include <cmath>
#include <cstdint>

namespace platform {

struct FrameTime {
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
  static constexpr double kMaximumRealElapsed = 24.0 * 60 * 60;  // a day: a long sleep, not garbage

  double deltaTime = 0;          // min(real elapsed, kMaximumDeltaTime) x timeScale
  double unscaledDeltaTime = 0;  // min(real elapsed, kMaximumDeltaTime)
  double timeScale = 1;
  double time = 0;               // sum of deltaTime
  double unscaledTime = 0;       // sum of unscaledDeltaTime
  double realtime = 0;           // sum of real elapsed (only bounded to its range)
  std::uint64_t frameCount = 0;  // frames begun; 1 during the first frame

  // `realElapsed` within 0..kMaximumRealElapsed, NaN as 0.
  static double RealElapsedInRange(double realElapsed) {
    if (std::isnan(realElapsed) || realElapsed < 0) return 0;
    return realElapsed < kMaximumRealElapsed ? realElapsed : kMaximumRealElapsed;
  }

  void Advance(double realElapsed) {
    realElapsed = RealElapsedInRange(realElapsed);
    unscaledDeltaTime = realElapsed < kMaximumDeltaTime ? realElapsed : kMaximumDeltaTime;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    realtime += realElapsed;
    ++frameCount;
  }
};

}  // namespace platform
