#pragma once
// TweenSetterCall: how the tween engine calls a tween's setter, in 16 bytes kept in an array
// beside the running tweens: a run function and 8 bytes for it. A setter of at most 8 bytes (a
// lambda capturing `this` or one pointer) that is trivially copyable and callable as const lives
// in those bytes; any other setter lives in a TweenComponentSetter elsewhere, whose address the 8
// bytes hold.
//
// A run is a stretch of neighbouring entries that share their run function, and so a setter
// type: one indirect call sets them all, the setter's body inlined in the run function's loop.
// Each setter gets its value from `values`, packed one after another (a float is one, a vec4
// four). A run stops early when `*changes` moves (the engine counts every start, end, link and
// change of ease or clock, so a setter that starts or kills tweens stops the run before the entry
// behind it is read) and returns how many setters it called. A run of one is a single call. Each
// setter's bytes are copied before it is called, so it may start tweens (moving the array) or end
// its own.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <glm/glm.hpp>

#include "platform/packages/tween_inline_function.h"

namespace platform {

// The kinds of value a tween moves.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4>;

// Room for the captures of each getter, setter and completion callback.
inline constexpr std::size_t kTweenCallableBytes = 48;

// A setter kept elsewhere: it takes the components of the value.
using TweenComponentSetter = InlineFunction<void(const float*), kTweenCallableBytes>;

namespace tween_values {

template <TweenValue T> inline constexpr int kComponents = sizeof(T) / sizeof(float);

template <TweenValue T> T Read(const float* components) {
  if constexpr (std::same_as<T, float>) return components[0];
  else if constexpr (std::same_as<T, glm::vec2>) return T(components[0], components[1]);
  else if constexpr (std::same_as<T, glm::vec3>) return T(components[0], components[1], components[2]);
  else return T(components[0], components[1], components[2], components[3]);
}

template <TweenValue T> void Write(const T& value, float* components) {
  if constexpr (std::same_as<T, float>) components[0] = value;
  else
    for (int i = 0; i < kComponents<T>; ++i) components[i] = value[i];
}

}  // namespace tween_values

// Small enough for the 8 bytes of a TweenSetterCall.
template <class Fn>
concept FitsTweenSetterCall = sizeof(Fn) <= 8 && alignof(Fn) <= 8;

// A setter kept in a TweenSetterCall: it fits, copies as bytes, and calling it changes none of
// its own bytes (the call runs on a copy).
template <class Fn, class T>
concept HeldTweenSetter =
    FitsTweenSetterCall<Fn> && std::is_trivially_copyable_v<Fn> && std::invocable<const Fn&, T>;

struct TweenSetterCall {
  using Run = std::size_t (*)(const TweenSetterCall* calls, const float* values, std::size_t n,
                              const std::uint32_t* changes);

  Run run;
  alignas(8) unsigned char bytes[8];

  template <TweenValue T, HeldTweenSetter<T> Fn> static TweenSetterCall Holding(const Fn& setter) {
    TweenSetterCall call;
    std::memcpy(call.bytes, &setter, sizeof(Fn));
    call.run = &RunOf<T, &CallHeld<T, Fn>>;
    return call;
  }

  // A T tween's call through a TweenComponentSetter, once Aim has said which.
  template <TweenValue T> static TweenSetterCall Through() {
    TweenSetterCall call;
    call.Aim(nullptr);
    call.run = &RunOf<T, &CallThrough>;
    return call;
  }
  void Aim(TweenComponentSetter* setter) { std::memcpy(bytes, &setter, sizeof setter); }

 private:
  using Call = void (*)(const unsigned char* bytes, const float* value);

  template <TweenValue T, Call call>
  static std::size_t RunOf(const TweenSetterCall* calls, const float* values, std::size_t n,
                           const std::uint32_t* changes) {
    const std::uint32_t seen = *changes;
    std::size_t done = 0;
    do {
      call(calls[done].bytes, values + done * tween_values::kComponents<T>);
      ++done;
    } while (done < n && *changes == seen && calls[done].run == &RunOf<T, call>);
    return done;
  }

  template <TweenValue T, class Fn> static void CallHeld(const unsigned char* bytes, const float* value) {
    struct Raw {
      unsigned char bytes[sizeof(Fn)];
    } raw;
    std::memcpy(raw.bytes, bytes, sizeof(Fn));
    // A copy in registers: the call may move `bytes`. (The builtin: the web build's standard
    // library has no std::bit_cast.)
    const Fn setter = __builtin_bit_cast(Fn, raw);
    setter(tween_values::Read<T>(value));
  }

  static void CallThrough(const unsigned char* bytes, const float* value) {
    TweenComponentSetter* setter;
    std::memcpy(&setter, bytes, sizeof setter);
    (*setter)(value);
  }
};

}  // namespace platform
