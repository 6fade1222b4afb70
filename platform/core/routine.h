#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning `Routine` that
// waits with `co_await`:
//     Routine Blink() { co_await WaitForSeconds(0.5f); Hide(); co_await NextFrame(); Show(); }
//     StartRoutine(Blink());
// StartRoutine runs it at once up to its first wait. A wait never ends in the frame it began;
// routines resume in frame step 7 (after Update).
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/coroutine_compat.h"

namespace platform {

using RoutineId = std::uint64_t;
using InvokeId = std::uint64_t;

struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// The awaitables. Each records what the routine waits for; the world resumes it when due.
struct RoutineAwait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
  void await_resume() const noexcept {}
};

inline RoutineAwait NextFrame() { return {{RoutineWait::Kind::NextFrame, 0}}; }
// Scaled seconds: follows the time scale.
inline RoutineAwait WaitForSeconds(double seconds) { return {{RoutineWait::Kind::ScaledSeconds, seconds}}; }
// Real seconds: ignores the time scale.
inline RoutineAwait WaitForSecondsRealtime(double seconds) {
  return {{RoutineWait::Kind::RealSeconds, seconds}};
}

}  // namespace platform
