// The running tweens and their per-frame step.
//
// Update walks `live_`, the running tweens packed in start order, with `rest_` (their further
// components) and `setters_` beside it. A block of neighbouring tweens of one kind in the common
// step is advanced by a walk that calls nothing out and packs their values into `values_`; then
// SetWalked hands the block to the setters' run functions. Any other tween takes Step. Ended
// tweens stay in place, flagged, until an Update finds them half of the list and drops them
// before its walk (moving the others down in order), so positions never change while callbacks
// run and a steady frame moves nothing.
//
// A tween keeps a slot for as long as it runs: its handle names the slot, and the slot holds the
// generation, the tween's place in `live_`, its delay, its link and its callables (a setter too
// large for `setters_` included). Slots live in fixed chunks that never move, so a callback may
// start tweens (growing the tables) while its own callable is running; `live_` may grow too, so
// the walk holds indices into it, never references, across a call out. A tween that ends during
// Update keeps its callables until that Update is over and only then frees its slot: a setter or
// completion that kills its own tween never destroys itself mid-call, and no new tween takes its
// slot in the same pass. Tweens started during Update are appended behind the ones this pass
// walks.
#include "platform/packages/tween_engine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

namespace platform {

// What Update reads for every running tween, packed.
struct TweenEngine::Hot {
  static constexpr std::uint8_t kStarted = 1;  // the delay is over and the start value was read
  static constexpr std::uint8_t kLinked = 2;
  static constexpr std::uint8_t kUnscaled = 4;
  static constexpr std::uint8_t kEnded = 8;  // finished or killed: dropped by the next walk

  float elapsed = 0;  // time counted so far: in the delay, then in the motion
  float duration = 0;
  float start = 0;  // the first component of the start value; the others are in Rest
  float end = 0;
  std::uint32_t slot = 0;
  Ease ease = Ease::Linear;
  std::uint8_t flags = 0;
  std::uint8_t components = 1;  // of the value: 1 for a float, 4 for a colour
  std::uint8_t spare = 0;
};

// The components of a start and end value after the first, beside Hot: only walked for tweens of
// more than one.
struct TweenEngine::Rest {
  float start[3] = {0, 0, 0};
  float end[3] = {0, 0, 0};
};

// What a handle names: read when a handle is used, when a tween starts, waits or ends.
struct TweenEngine::Slot {
  std::uint32_t generation = 1;  // 0 is the generation of no tween
  std::uint32_t position = 0;    // in live_, while the tween runs
  std::uint32_t nextFree = kNoSlot;
  float delay = 0;
  Ref<const Object> link;
};

// The slots and their callables, each kind in an array of its own. The walk reads none of it for a
// tween whose setter is held in `setters_` and that is not linked.
struct TweenEngine::Chunk {
  Setter setter[kChunkSize];
  Getter getter[kChunkSize];
  Callback onComplete[kChunkSize];
  Slot slot[kChunkSize];
};

namespace {

// Zero for negative or NaN input.
float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }

// The value at eased progress e: as glm::mix, start * (1 - e) + end * e.
[[gnu::always_inline]] inline float Mix(float start, float end, float e) {
  return start * (1.0f - e) + end * e;
}

// All four components at once (the unused ones are zeros), the first from Hot and the others from
// Rest; as many as the value has are read.
template <class Hot, class Rest>
[[gnu::always_inline]] inline void Mix(const Hot& hot, const Rest& rest, float e, float* out) {
  out[0] = Mix(hot.start, hot.end, e);
  for (int i = 0; i < 3; ++i) out[i + 1] = Mix(rest.start[i], rest.end[i], e);
}

}  // namespace

TweenEngine::TweenEngine() { static_assert(sizeof(Hot) == 24, "a running tween's walked data"); }
TweenEngine::~TweenEngine() = default;

TweenEngine::Slot& TweenEngine::SlotAt(std::uint32_t index) const {
  return ChunkOf(index).slot[InChunk(index)];
}

TweenEngine::Hot* TweenEngine::Find(TweenHandle handle) {
  return const_cast<Hot*>(std::as_const(*this).Find(handle));
}

// A slot's generation changes as its tween ends, so it matches a handle only while that runs.
const TweenEngine::Hot* TweenEngine::Find(TweenHandle handle) const {
  if (handle.index >= slotCount_) return nullptr;
  const Slot& slot = SlotAt(handle.index);
  return slot.generation == handle.generation ? &live_[slot.position] : nullptr;
}

std::uint32_t TweenEngine::Allocate() {
  if (freeHead_ != kNoSlot) {
    const std::uint32_t index = freeHead_;
    freeHead_ = SlotAt(index).nextFree;
    return index;
  }
  if ((slotCount_ >> kChunkBits) == chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
  return slotCount_++;
}

TweenHandle TweenEngine::Start(Getter getter, TweenSetterCall call, Setter setter, const float* end,
                               int components, float duration) {
  // Ended tweens wait in live_ for the next walk; drop them rather than grow past a warm size.
  if (!updating_ && live_.size() == live_.capacity()) DropEnded();

  const std::uint32_t index = Allocate();
  Chunk& chunk = ChunkOf(index);
  chunk.getter[InChunk(index)] = std::move(getter);
  if (setter) {
    chunk.setter[InChunk(index)] = std::move(setter);
    call.Aim(&chunk.setter[InChunk(index)]);
  }
  Slot& slot = chunk.slot[InChunk(index)];
  slot.position = static_cast<std::uint32_t>(live_.size());
  slot.delay = 0;

  setters_.push_back(call);
  Hot& hot = live_.emplace_back();
  Rest& rest = rest_.emplace_back();
  hot.end = end[0];
  for (int i = 1; i < components; ++i) rest.end[i - 1] = end[i];  // as many as written: no wide reload
  hot.components = static_cast<std::uint8_t>(components);
  hot.duration = NonNegative(duration);
  hot.slot = index;
  ++activeCount_;
  ++changes_;
  return TweenHandle{index, slot.generation};
}

void TweenEngine::SetCompletion(TweenHandle handle, Callback callback) {
  if (Find(handle)) ChunkOf(handle.index).onComplete[InChunk(handle.index)] = std::move(callback);
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
  // A value out of range counts as Linear, as Evaluate takes it.
  if (auto* hot = engine_->Find(handle_)) {
    hot->ease = static_cast<int>(ease) < kEaseCount ? ease : Ease::Linear;
    ++engine_->changes_;
  }
  return *this;
}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
  if (engine_->Find(handle_)) engine_->SlotAt(handle_.index).delay = NonNegative(seconds);
  return *this;
}

TweenBuilder& TweenBuilder::SetUnscaled(bool unscaled) {
  if (auto* hot = engine_->Find(handle_)) {
    if (unscaled) hot->flags |= TweenEngine::Hot::kUnscaled;
    else hot->flags &= static_cast<std::uint8_t>(~TweenEngine::Hot::kUnscaled);
    ++engine_->changes_;
  }
  return *this;
}

TweenBuilder& TweenBuilder::SetLink(const Object& object) {
  if (auto* hot = engine_->Find(handle_)) {
    engine_->SlotAt(handle_.index).link = Ref<const Object>(&object);
    hot->flags |= TweenEngine::Hot::kLinked;
    ++engine_->changes_;
  }
  return *this;
}

bool TweenEngine::IsActive(TweenHandle handle) const { return Find(handle) != nullptr; }

void TweenEngine::Kill(TweenHandle handle) {
  if (Find(handle)) Release(handle.index);
}

void TweenEngine::KillAll() {
  for (std::size_t i = 0; i < live_.size(); ++i) {
    if (!(live_[i].flags & Hot::kEnded)) Release(live_[i].slot);
  }
}

// Ends a running tween: its handle goes stale at once and the walk drops it from live_. Its slot
// is reusable now, or once the running Update is over.
void TweenEngine::Release(std::uint32_t index) {
  Slot& slot = SlotAt(index);
  live_[slot.position].flags |= Hot::kEnded;
  firstEnded_ = std::min<std::size_t>(firstEnded_, slot.position);
  if (++slot.generation == 0) slot.generation = 1;
  --activeCount_;
  ++changes_;
  if (updating_) {
    slot.nextFree = doneHead_;
    doneHead_ = index;
  } else {
    Recycle(index);
  }
}

void TweenEngine::Recycle(std::uint32_t index) {
  Chunk& chunk = ChunkOf(index);
  const std::uint32_t k = InChunk(index);
  chunk.slot[k].nextFree = freeHead_;
  freeHead_ = index;
  chunk.getter[k].reset();
  chunk.setter[k].reset();
  chunk.onComplete[k].reset();
  chunk.slot[k].link.reset();
}

void TweenEngine::MoveLive(std::size_t from, std::size_t to) {
  live_[to] = live_[from];
  rest_[to] = rest_[from];
  setters_[to] = setters_[from];
  SlotAt(live_[to].slot).position = static_cast<std::uint32_t>(to);
}

// Drops the ended tweens from live_, moving the others down in order.
void TweenEngine::DropEnded() {
  if (firstEnded_ >= live_.size()) return;
  std::size_t kept = firstEnded_;
  for (std::size_t i = firstEnded_; i < live_.size(); ++i) {
    if (live_[i].flags & Hot::kEnded) continue;
    if (i != kept) MoveLive(i, kept);
    ++kept;
  }
  live_.resize(kept);
  rest_.resize(kept);
  setters_.resize(kept);
  firstEnded_ = kNoEnded;
}

bool TweenEngine::LinkGone(const Hot& hot) const {
  return (hot.flags & Hot::kLinked) && !SlotAt(hot.slot).link;
}

// Calls the setter of live_[at] alone.
void TweenEngine::Set(std::size_t at, const float* value) {
  const TweenSetterCall& call = setters_[at];
  call.run(&call, value, 1, &changes_);
}

void TweenEngine::Move(std::size_t at) {
  const Hot& hot = live_[at];
  float value[4];
  Mix(hot, rest_[at], Evaluate(hot.ease, hot.elapsed / hot.duration), value);
  Set(at, value);
}

// Any step but the common one: in the delay, at the start, finishing. Any callback may
// end this tween, destroy its linked object or start tweens (moving live_), so each is checked
// again after a call out.
void TweenEngine::Step(std::size_t at, float deltaTime) {
  Hot* hot = &live_[at];
  const std::uint32_t index = hot->slot;
  Chunk& chunk = ChunkOf(index);
  const Slot& slot = chunk.slot[InChunk(index)];
  if (LinkGone(*hot)) return Release(index);
  hot->elapsed += deltaTime;
  if (!(hot->flags & Hot::kStarted)) {
    if (hot->elapsed < slot.delay) return;
    if (!Begin(at)) return;
    hot = &live_[at];
  }

  if (hot->elapsed < hot->duration) return Move(at);

  // The last step sets exactly the end value (a zero duration finishes at once).
  const Rest& rest = rest_[at];
  const float end[4] = {hot->end, rest.end[0], rest.end[1], rest.end[2]};
  Set(at, end);
  if (live_[at].flags & Hot::kEnded) return;
  const bool silent = LinkGone(live_[at]);
  Release(index);  // stale from here: the completion may start, kill or query tweens freely
  if (!silent && chunk.onComplete[InChunk(index)]) chunk.onComplete[InChunk(index)]();
}

// Ends the delay of a tween whose delay is over: reads its start value; returns whether the tween
// goes on to move.
bool TweenEngine::Begin(std::size_t at) {
  Hot& hot = live_[at];
  const std::uint32_t index = hot.slot;
  Chunk& chunk = ChunkOf(index);
  hot.elapsed -= chunk.slot[InChunk(index)].delay;
  hot.flags |= Hot::kStarted;
  float start[4] = {0, 0, 0, 0};
  chunk.getter[InChunk(index)](start);
  Hot& after = live_[at];
  if (after.flags & Hot::kEnded) return false;
  if (LinkGone(after)) return Release(index), false;
  after.start = start[0];
  for (int i = 1; i < after.components; ++i) rest_[at].start[i - 1] = start[i];  // as many as written
  return true;
}

// The common step of a stretch of neighbouring tweens of one kind (ease, flags and value size),
// that curve folded in: advances each tween from `first` on and packs its value into `value`,
// while the kind stays and the tween goes on moving; returns the first it left alone.
struct TweenEngine::Walk {
  using Function = Hot* (*)(Hot* first, Hot* last, const Rest* rest, float deltaTime, float* value);

  // Ease, flags and components side by side, read as one number.
  static std::uint32_t Kind(const Hot& hot) {
    static_assert(offsetof(Hot, flags) == offsetof(Hot, ease) + 1 &&
                  offsetof(Hot, components) == offsetof(Hot, ease) + 2 &&
                  offsetof(Hot, spare) == offsetof(Hot, ease) + 3);
    std::uint32_t kind;
    std::memcpy(&kind, reinterpret_cast<const unsigned char*>(&hot) + offsetof(Hot, ease), sizeof kind);
    return kind;
  }

  template <Ease E, bool kFloat>
  static Hot* Run(Hot* __restrict first, Hot* last, const Rest* __restrict rest, float deltaTime,
                  float* __restrict value) {
    const std::uint32_t kind = Kind(*first);
    const std::size_t components = first->components;
    Hot* __restrict hot = first;
    for (; hot != last && Kind(*hot) == kind; ++hot) {
      const float elapsed = hot->elapsed + deltaTime;
      const float duration = hot->duration;
      if (!(elapsed < duration)) break;  // finishing
      hot->elapsed = elapsed;
      // Below 1, as elapsed < duration: the quotient of two floats in that order rounds to at
      // most 1 - 2^-24.
      const float t = elapsed / duration;
      const float e = t > 0.0f ? EvaluateInside(E, t) : 0.0f;
      if constexpr (kFloat) {
        *value++ = Mix(hot->start, hot->end, e);
      } else {
        Mix(*hot, *rest++, e, value);
        value += components;
      }
    }
    return hot;
  }

  template <std::size_t... I>
  static constexpr std::array<Function, sizeof...(I)> Table(std::index_sequence<I...>) {
    return {&Run<static_cast<Ease>(I / 2), I % 2 == 1>...};
  }
  static Function Of(Ease ease, bool isFloat) {
    static constexpr std::array<Function, 2 * kEaseCount> kWalks =
        Table(std::make_index_sequence<2 * kEaseCount>());
    return kWalks[2 * static_cast<std::size_t>(ease) + isFloat];
  }
};

// Calls the setters of live_[at] up to `stop`, which a walk of `kind` advanced by `walked`
// seconds and whose values it packed into values_, in runs. A run starts only at a tween still of
// that kind; one that a callback has ended, linked, eased or clocked otherwise since takes Step,
// as if the walk had left it alone. Linked tweens are set one at a time, each link checked just
// before: any setter may destroy any object.
void TweenEngine::SetWalked(std::size_t at, std::size_t stop, std::uint32_t kind, bool linked, float walked,
                            const float* deltaTimes) {
  const std::size_t components = live_[at].components;
  const float* value = values_;
  while (at < stop) {
    const Hot& hot = live_[at];
    if (Walk::Kind(hot) != kind || linked) {
      if (Walk::Kind(hot) != kind) {
        if (!(hot.flags & Hot::kEnded)) Step(at, deltaTimes[(hot.flags / Hot::kUnscaled) & 1] - walked);
      } else if (LinkGone(hot)) {
        Release(hot.slot);
      } else {
        Set(at, value);
      }
      value += components;
      ++at;
      continue;
    }
    const std::size_t done = setters_[at].run(&setters_[at], value, stop - at, &changes_);
    value += done * components;
    at += done;
  }
}

// Walks the running tweens in start order. Those in the common step (started, not finishing) are
// advanced a block of one kind at a time, calling nothing out, and then set; every other tween
// takes Step. A callback may end, link or start tweens at any call out:
// the walk reads the tweens behind it only after that.
void TweenEngine::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  if (updating_) return;  // Update called from inside a callback: ignored
  updating_ = true;
  const float deltaTimes[2] = {NonNegative(scaledDeltaTime), NonNegative(unscaledDeltaTime)};
  // The ended are dropped once they are half of the list: a close-up moves every tween behind
  // the first ended one, and tweens that end in numbers every frame (short ones) would otherwise
  // have the whole list moved each frame; this way each ended tween costs at most one move. The
  // walk steps over them until then.
  if ((live_.size() - activeCount_) * 2 >= live_.size()) DropEnded();
  const std::size_t count = live_.size();  // tweens started from here on are appended behind
  for (std::size_t at = 0; at < count;) {
    Hot* const hot = &live_[at];
    const float deltaTime = deltaTimes[(hot->flags / Hot::kUnscaled) & 1];
    if ((hot->flags & (Hot::kStarted | Hot::kEnded)) == Hot::kStarted) {
      const std::size_t last = std::min(count, at + kWalkBlock);
      const std::uint32_t kind = Walk::Kind(*hot);
      const bool linked = hot->flags & Hot::kLinked;
      const Hot* stop =
          Walk::Of(hot->ease, hot->components == 1)(hot, &live_[0] + last, &rest_[at], deltaTime, values_);
      if (stop != hot) {
        const std::size_t walked = at + static_cast<std::size_t>(stop - hot);
        SetWalked(at, walked, kind, linked, deltaTime, deltaTimes);
        at = walked;
        continue;
      }
    }
    if (!(hot->flags & Hot::kEnded)) Step(at, deltaTime);
    ++at;
  }
  updating_ = false;
  while (doneHead_ != kNoSlot) {
    const std::uint32_t index = doneHead_;
    doneHead_ = SlotAt(index).nextFree;
    Recycle(index);
  }
}

}  // namespace platform
