#include "platform/window/frame_pacer.h"

#include <thread>

namespace platform {

FramePacer::FramePacer(bool vsync, int refreshRate) : vsync_(vsync), refreshRate_(refreshRate) {}

double FramePacer::SleepTarget(int targetFrameRate) const {
  if (targetFrameRate <= 0) return vsync_ ? 0.0 : 1.0 / kDefaultFrameRate;
  // With vsync, a target at or above the refresh rate is held by the display already.
  if (vsync_ && (refreshRate_ <= 0 || targetFrameRate >= refreshRate_ - 1)) return 0.0;
  return 1.0 / targetFrameRate;
}

double FramePacer::Tick(int targetFrameRate) {
  const double target = SleepTarget(targetFrameRate);
  Clock::time_point now = Clock::now();
  if (!first_ && target > 0) {
    if (now < deadline_) {
      std::this_thread::sleep_until(deadline_);
      now = Clock::now();
    }
    // The next deadline follows this one, unless we fell behind by more than a frame.
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(target));
    deadline_ = (now - deadline_ > step) ? now + step : deadline_ + step;
  } else if (target > 0) {
    deadline_ = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(target));
  }
  const double elapsed = first_ ? 0.0 : std::chrono::duration<double>(now - last_).count();
  first_ = false;
  last_ = now;
  return elapsed;
}

}  // namespace platform
