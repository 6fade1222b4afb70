#pragma once
// TweenSetterCall: how the tween engine's per-frame walk calls a tween's setter, in 16 bytes kept
// in an array beside the running tweens: a function and 8 bytes for it. A setter of at most 8
// bytes (a lambda capturing `this` or one pointer) that is trivially copyable and callable as
// const lives in those bytes, so calling it reads nothing but that array. Any other setter lives
// in a TweenComponentSetter elsewhere, whose address the 8 bytes hold.
//
// A float tween's setter takes the float itself; the others take their components, as many as
// the value has. The function reads the 8 bytes before it calls the setter, so the setter may
// start tweens (moving the array) or end its own.
#include <concepts>
#include <cstddef>
#include <cstring>
#include <new>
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
  using OfFloat = void (*)(const void* bytes, float value);
  using OfComponents = void (*)(const void* bytes, const float* components);

  union {
    OfFloat ofFloat;  // for a float tween
    OfComponents ofComponents;
  };
  alignas(8) unsigned char bytes[8];

  template <TweenValue T, HeldTweenSetter<T> Fn> static TweenSetterCall Holding(const Fn& setter) {
    TweenSetterCall call;
    std::memcpy(call.bytes, &setter, sizeof(Fn));
    if constexpr (std::same_as<T, float>) call.ofFloat = &CallHeld<T, Fn>;
    else call.ofComponents = &CallHeld<T, Fn>;
    return call;
  }

  // A float tween's call through `setter`, or another's.
  static TweenSetterCall Through(const TweenComponentSetter* setter, bool ofFloat) {
    TweenSetterCall call;
    std::memcpy(call.bytes, &setter, sizeof setter);
    if (ofFloat) call.ofFloat = &FloatThrough;
    else call.ofComponents = &ComponentsThrough;
    return call;
  }

 private:
  template <TweenValue T> using Argument = std::conditional_t<std::same_as<T, float>, float, const float*>;

  template <TweenValue T, class Fn> static void CallHeld(const void* bytes, Argument<T> value) {
    alignas(Fn) unsigned char copy[sizeof(Fn)];
    std::memcpy(copy, bytes, sizeof(Fn));
    const Fn& setter = *std::launder(reinterpret_cast<const Fn*>(copy));
    if constexpr (std::same_as<T, float>) setter(value);
    else setter(tween_values::Read<T>(value));
  }

  static TweenComponentSetter& Target(const void* bytes) {
    TweenComponentSetter* setter;
    std::memcpy(&setter, bytes, sizeof setter);
    return *setter;
  }
  static void FloatThrough(const void* bytes, float value) { Target(bytes)(&value); }
  static void ComponentsThrough(const void* bytes, const float* components) { Target(bytes)(components); }
};

}  // namespace platform
