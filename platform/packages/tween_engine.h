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
//   during Update first moves on the next Update. A builder call on a running tween counts from
//   its next step, also when a callback makes it during Update.
// - Tweens move in the order they were started; a tween that ends leaves that order without
//   changing the order of the others.
// - Once warm, starting and finishing tweens allocates nothing: the running tweens live in one
//   reused packed array, their callables in reused slots, stored inline (at most
//   kTweenCallableBytes of capture each).
// How Update stays cheap: it walks only the running tweens, packed in start order, reading 24
// bytes for each (times, the first component of start and end, ease, flags); the callables lie
// apart. Most tweens are in the common step (moving, not finishing): Update takes a block of
// neighbouring ones of one ease first and computes their values with that curve folded in,
// calling nothing out, then calls their setters in runs: neighbours whose setters share a type
// are set by one indirect call that loops over them, the setter inlined in that loop (see
// TweenSetterCall). A run stops as soon as a setter starts, ends, links or changes a tween, and
// goes on only after checking the next one. Linked tweens are set one at a time, each link
// checked just before (a setter may destroy any object). Every other tween takes one careful
// step of its own.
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
#include "platform/packages/tween_engine_setter.h"
#include "platform/packages/tween_inline_function.h"

namespace platform {

// A getter or setter as the engine calls it once stored: an lvalue of its decayed type.
template <class F> using TweenStoredCallable = std::decay_t<F>&;

// A getter of a T tween: called with no argument, it returns the current value.
template <class G, class T>
concept TweenGetter = std::is_invocable_r_v<T, TweenStoredCallable<G>>;

// A setter of a T tween: called with the value to apply.
template <class S, class T>
concept TweenSetter = std::is_invocable_v<TweenStoredCallable<S>, T>;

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
  template <class F> TweenBuilder& OnComplete(F&& callback);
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
  // Values pass as their components: a getter writes them, a setter reads them.
  using Getter = InlineFunction<void(float*), kTweenCallableBytes>;
  using Setter = TweenComponentSetter;
  using Callback = InlineFunction<void(), kTweenCallableBytes>;

  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Starts a tween toward `end` lasting `duration` seconds; linear, no delay, scaled time.
  template <TweenValue T, TweenGetter<T> G, TweenSetter<T> S>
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
  struct Hot;
  struct Rest;
  struct Slot;
  struct Chunk;
  struct Walk;

  // Starts a tween whose setter `call` holds, or, if `setter` is not empty, one that calls `setter`.
  TweenHandle Start(Getter getter, TweenSetterCall call, Setter setter, const float* end, int components,
                    float duration);
  void SetCompletion(TweenHandle handle, Callback callback);
  Hot* Find(TweenHandle handle);
  const Hot* Find(TweenHandle handle) const;
  Slot& SlotAt(std::uint32_t index) const;
  Chunk& ChunkOf(std::uint32_t index) const { return *chunks_[index >> kChunkBits]; }
  static std::uint32_t InChunk(std::uint32_t index) { return index & (kChunkSize - 1); }
  std::uint32_t Allocate();
  bool LinkGone(const Hot& hot) const;
  void SetWalked(std::size_t at, std::size_t stop, std::uint32_t kind, bool linked, float walked,
                 const float* deltaTimes);
  void Set(std::size_t at, const float* value);
  void Move(std::size_t at);
  void Step(std::size_t at, float deltaTime);
  bool Begin(std::size_t at);
  void Release(std::uint32_t index);
  void Recycle(std::uint32_t index);
  void DropEnded();
  void MoveLive(std::size_t from, std::size_t to);

  static constexpr std::uint32_t kChunkBits = 8;  // 256 slots per chunk; chunks never move
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
  static constexpr std::size_t kNoEnded = ~std::size_t{0};

  std::vector<Hot> live_;   // the running tweens in start order (and ended ones not yet dropped)
  std::vector<Rest> rest_;  // beside live_: the components after the first
  std::vector<TweenSetterCall> setters_;  // beside live_: the setter of each
  // The values of the common step of up to kWalkBlock tweens, packed, as a walk leaves them for
  // their setters (4 more floats: a mix writes four).
  static constexpr std::size_t kWalkBlock = 256;
  float values_[4 * kWalkBlock + 4];
  std::uint32_t changes_ = 0;  // moves on each start, end, link, ease and clock: a run stops then
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::uint32_t slotCount_ = 0;       // slots ever made
  std::uint32_t freeHead_ = kNoSlot;  // reusable slots, last released first
  std::uint32_t doneHead_ = kNoSlot;  // ended during the running Update; reusable after it
  std::size_t activeCount_ = 0;
  std::size_t firstEnded_ = kNoEnded;  // the first place in live_ of an ended tween, if any
  bool updating_ = false;
};

// ---- Templates

template <TweenValue T, TweenGetter<T> G, TweenSetter<T> S>
TweenBuilder TweenEngine::To(G&& getter, S&& setter, T end, float duration) {
  using tween_values::Read, tween_values::Write, tween_values::kComponents;
  Getter get = [g = std::forward<G>(getter)](float* out) mutable { Write<T>(static_cast<T>(g()), out); };
  float components[4] = {0, 0, 0, 0};
  Write<T>(end, components);
  TweenSetterCall call;
  Setter set;
  if constexpr (HeldTweenSetter<std::decay_t<S>, T>) {
    call = TweenSetterCall::Holding<T>(static_cast<const std::decay_t<S>&>(setter));
  } else {
    call = TweenSetterCall::Through<T>();
    set = [s = std::forward<S>(setter)](const float* value) mutable { s(Read<T>(value)); };
  }
  return TweenBuilder(*this,
                      Start(std::move(get), call, std::move(set), components, kComponents<T>, duration));
}

template <class F> TweenBuilder& TweenBuilder::OnComplete(F&& callback) {
  engine_->SetCompletion(handle_, TweenEngine::Callback(std::forward<F>(callback)));
  return *this;
}

}  // namespace platform
