#pragma once
// TweenEngine: moves a float, glm::vec2, vec3 or vec4 (a colour is a vec4, rgba) from its
// current value to an end value over a duration, through a getter and a setter.
//
//   TweenHandle h = engine.To<float>([this] { return curValue; }, [this](float v) { Apply(v); },
//                                    valueIn, timeIn)
//                       .SetEase(Ease::OutCubic).SetDelay(delayIn).SetUnscaled(ignoreTimeScale)
//                       .OnComplete([this] { OnInComplete(); }).SetLink(*this);
//
// Rules:
// - Getter, setter and completion run only inside Update, never inside To or a builder call; a
//   tween of zero duration sets its end value and completes on the next Update.
// - The start value is read through the getter when the tween begins to move, after its delay.
//   Each Update passes lerp(start, end, ease(progress)) to the setter; the last passes exactly
//   the end value and then runs the completion once.
// - Delay and duration count scaled time, or unscaled time after SetUnscaled(true).
// - Kill stops a tween where it is: no final set, no completion. Handles carry a generation, so a
//   handle of a finished or killed tween does nothing, even after its slot is reused.
// - A tween linked to an Object (SetLink) ends silently, with no further getter, setter or
//   completion call, once that object is destroyed.
// - Callbacks may start and kill tweens (their own included) during Update; a tween started
//   during Update first moves on the next Update.
// - Once warm, starting and finishing tweens allocates nothing: tweens live in reused slots and
//   their callables are stored inline (at most kTweenCallableBytes of capture each).
// Bad input changes nothing harmful: a negative or NaN duration or delay counts as zero, and a
// negative or NaN frame time as no time.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/object.h"
#include "platform/packages/easing.h"
#include "platform/packages/tween_inline_function.h"

namespace platform {

// The kinds of value a tween moves.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4>;

// Room for the captures of each getter, setter and completion callback.
inline constexpr std::size_t kTweenCallableBytes = 48;

// Names one tween. A default handle names none; Kill and IsActive accept any handle.
struct TweenHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

class TweenEngine;

// Configures the tween that To just started; each call returns the builder for chaining and
// converts to its TweenHandle. Calls on a tween that has ended do nothing.
class TweenBuilder {
 public:
  TweenBuilder& SetEase(Ease ease);
  TweenBuilder& SetDelay(float seconds);
  TweenBuilder& SetUnscaled(bool unscaled = true);
  // Runs once when the tween reaches its end; never for a killed tween.
  template <class F>
  TweenBuilder& OnComplete(F&& callback);
  // The tween ends silently once `object` is destroyed.
  TweenBuilder& SetLink(const Object& object);

  TweenHandle Handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }

 private:
  friend class TweenEngine;
  TweenBuilder(TweenEngine& engine, TweenHandle handle) : engine_(&engine), handle_(handle) {}

  TweenEngine* engine_;
  TweenHandle handle_;
};

class TweenEngine {
 public:
  using Getter = InlineFunction<glm::vec4(), kTweenCallableBytes>;
  using Setter = InlineFunction<void(const glm::vec4&), kTweenCallableBytes>;
  using Callback = InlineFunction<void(), kTweenCallableBytes>;

  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Starts a tween toward `end` lasting `duration` seconds; linear, no delay, scaled time.
  template <TweenValue T, class G, class S>
    requires std::is_invocable_r_v<T, std::decay_t<G>&> && std::is_invocable_v<std::decay_t<S>&, T>
  TweenBuilder To(G&& getter, S&& setter, T end, float duration);

  // Advances every tween by the frame time of its mode. Called once per frame by the world.
  void Update(float scaledDeltaTime, float unscaledDeltaTime);

  void Kill(TweenHandle handle);
  void KillAll();
  // True from To until the tween completes, is killed or ends with its linked object.
  bool IsActive(TweenHandle handle) const;
  std::size_t ActiveCount() const { return activeCount_; }

 private:
  friend class TweenBuilder;
  struct Slot;

  TweenHandle Start(Getter getter, Setter setter, const glm::vec4& end, float duration);
  void SetCompletion(TweenHandle handle, Callback callback);
  Slot* Find(TweenHandle handle);
  const Slot* Find(TweenHandle handle) const;
  Slot& At(std::uint32_t index) const;
  std::uint32_t Allocate();
  void Advance(std::uint32_t index, float deltaTime);
  void Release(std::uint32_t index);
  void Recycle(std::uint32_t index);

  template <TweenValue T>
  static glm::vec4 Widen(const T& value);
  template <TweenValue T>
  static T Narrow(const glm::vec4& value);

  static constexpr std::uint32_t kChunkBits = 8;  // 256 slots per chunk; chunks never move
  static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::uint32_t slotCount_ = 0;       // slots ever made
  std::uint32_t freeHead_ = kNoSlot;  // reusable slots, last released first
  std::uint32_t doneHead_ = kNoSlot;  // ended during the running Update; reusable after it
  std::size_t activeCount_ = 0;
  std::uint64_t updateSerial_ = 0;    // Updates begun
  bool updating_ = false;
};

// ---- Templates

template <TweenValue T>
glm::vec4 TweenEngine::Widen(const T& value) {
  if constexpr (std::same_as<T, float>) return glm::vec4(value, 0.0f, 0.0f, 0.0f);
  else if constexpr (std::same_as<T, glm::vec2>) return glm::vec4(value, 0.0f, 0.0f);
  else if constexpr (std::same_as<T, glm::vec3>) return glm::vec4(value, 0.0f);
  else return value;
}

template <TweenValue T>
T TweenEngine::Narrow(const glm::vec4& value) {
  if constexpr (std::same_as<T, float>) return value.x;
  else return T(value);
}

template <TweenValue T, class G, class S>
  requires std::is_invocable_r_v<T, std::decay_t<G>&> && std::is_invocable_v<std::decay_t<S>&, T>
TweenBuilder TweenEngine::To(G&& getter, S&& setter, T end, float duration) {
  Getter get = [g = std::forward<G>(getter)]() mutable { return Widen<T>(static_cast<T>(g())); };
  Setter set = [s = std::forward<S>(setter)](const glm::vec4& value) mutable { s(Narrow<T>(value)); };
  return TweenBuilder(*this, Start(std::move(get), std::move(set), Widen<T>(end), duration));
}

template <class F>
TweenBuilder& TweenBuilder::OnComplete(F&& callback) {
  engine_->SetCompletion(handle_, TweenEngine::Callback(std::forward<F>(callback)));
  return *this;
}

}  // namespace platform
