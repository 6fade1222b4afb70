#pragma once
// The clock of one world, advanced in step 1 of every frame.
#include <cstdint>

namespace platform {

struct FrameTime {
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  double deltaTime = 0;          // min(real elapsed, kMaximumDeltaTime) x timeScale
  double unscaledDeltaTime = 0;  // min(real elapsed, kMaximumDeltaTime)
  double timeScale = 1;
  double time = 0;               // sum of deltaTime
  double unscaledTime = 0;       // sum of unscaledDeltaTime
  double realtime = 0;           // sum of real elapsed, unclamped
  std::uint64_t frameCount = 0;  // frames begun; 1 during the first frame

  void Advance(double realElapsed) {
    if (realElapsed < 0) realElapsed = 0;
    unscaledDeltaTime = realElapsed < kMaximumDeltaTime ? realElapsed : kMaximumDeltaTime;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    realtime += realElapsed;
    ++frameCount;
  }
};

}  // namespace platform
