// The running tweens and their per-frame step.
//
// Update walks `live_`, the running tweens packed in start order, with `setters_` beside it, and
// drops the ended ones as it goes: each tween that goes on moves down over them once it has
// stepped, so the order of the others never changes and a steady frame moves nothing. While a
// tween steps, the places between the kept ones and it hold no running tween.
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

namespace platform {

// What Update reads for every running tween, packed.
struct TweenEngine::Hot {
  static constexpr std::uint8_t kStarted = 1;  // the delay is over and the start value was read
  static constexpr std::uint8_t kLinked = 2;
  static constexpr std::uint8_t kUnscaled = 4;
  static constexpr std::uint8_t kEnded = 8;  // finished or killed: dropped by the next walk

  float elapsed = 0;  // time counted so far: in the delay, then in the motion
  float duration = 0;
  float start[4] = {0, 0, 0, 0};
  float end[4] = {0, 0, 0, 0};
  std::uint32_t slot = 0;
  Ease ease = Ease::Linear;
  std::uint8_t flags = 0;
  std::uint8_t components = 1;  // of the value: 1 for a float, 4 for a colour
};

// What a handle names: read when a handle is used, when a tween starts, waits or ends.
struct TweenEngine::Slot {
  std::uint32_t generation = 1;  // 0 is the generation of no tween
  std::uint32_t position = 0;    // in live_, while the tween runs
  std::uint32_t nextFree = kNoSlot;
  float delay = 0;
  std::weak_ptr<const void> link;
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

}  // namespace

TweenEngine::TweenEngine() { static_assert(sizeof(Hot) == 48, "a running tween's walked data"); }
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
  if (!updating_ && live_.size() == live_.capacity() && live_.size() > activeCount_) Shrink(0, 0);

  const std::uint32_t index = Allocate();
  Chunk& chunk = ChunkOf(index);
  chunk.getter[InChunk(index)] = std::move(getter);
  if (setter) {
    chunk.setter[InChunk(index)] = std::move(setter);
    call = TweenSetterCall::Through(&chunk.setter[InChunk(index)], components == 1);
  }
  Slot& slot = chunk.slot[InChunk(index)];
  slot.position = static_cast<std::uint32_t>(live_.size());
  slot.delay = 0;

  setters_.push_back(call);
  Hot& hot = live_.emplace_back();
  for (int i = 0; i < components; ++i) hot.end[i] = end[i];  // as many as written: no wide reload
  hot.components = static_cast<std::uint8_t>(components);
  hot.duration = NonNegative(duration);
  hot.slot = index;
  ++activeCount_;
  return TweenHandle{index, slot.generation};
}

void TweenEngine::SetCompletion(TweenHandle handle, Callback callback) {
  if (Find(handle)) ChunkOf(handle.index).onComplete[InChunk(handle.index)] = std::move(callback);
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
  if (auto* hot = engine_->Find(handle_)) hot->ease = ease;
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
  }
  return *this;
}

TweenBuilder& TweenBuilder::SetLink(const Object& object) {
  if (auto* hot = engine_->Find(handle_)) {
    engine_->SlotAt(handle_.index).link = object.AliveToken();
    hot->flags |= TweenEngine::Hot::kLinked;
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
  if (++slot.generation == 0) slot.generation = 1;
  --activeCount_;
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
  setters_[to] = setters_[from];
  SlotAt(live_[to].slot).position = static_cast<std::uint32_t>(to);
}

// Moves the tweens from live_[from] on that have not ended down to `first` on, in order, and
// drops the rest.
void TweenEngine::Shrink(std::size_t from, std::size_t first) {
  for (std::size_t i = from; i < live_.size(); ++i) {
    if (live_[i].flags & Hot::kEnded) continue;
    if (first != i) MoveLive(i, first);
    ++first;
  }
  live_.resize(first);
  setters_.resize(first);
}

bool TweenEngine::LinkGone(const Hot& hot) const {
  return (hot.flags & Hot::kLinked) && SlotAt(hot.slot).link.expired();
}

// Passes the value at the tween's elapsed time to its setter: as glm::mix, start * (1 - e) +
// end * e, component by component, with e the eased progress.
[[gnu::always_inline]] inline void TweenEngine::Move(const Hot& hot, const TweenSetterCall& setter) {
  const float e = Evaluate(hot.ease, hot.elapsed / hot.duration);
  if (hot.components == 1) {
    setter.ofFloat(setter.bytes, hot.start[0] * (1.0f - e) + hot.end[0] * e);
  } else {
    float value[4];
    for (int i = 0; i < 4; ++i) value[i] = hot.start[i] * (1.0f - e) + hot.end[i] * e;
    setter.ofComponents(setter.bytes, value);
  }
}

// Any step: in the delay, at the start, moving, finishing. Any callback may end this tween,
// destroy its linked object or start tweens (moving live_), so each is checked again after a
// call out. Returns whether the tween goes on.
[[gnu::noinline]] bool TweenEngine::Step(std::size_t at, float deltaTime) {
  Hot* hot = &live_[at];
  const std::uint32_t index = hot->slot;
  Chunk& chunk = ChunkOf(index);
  const Slot& slot = chunk.slot[InChunk(index)];
  if (LinkGone(*hot)) return Release(index), false;
  hot->elapsed += deltaTime;
  if (!(hot->flags & Hot::kStarted)) {
    if (hot->elapsed < slot.delay) return true;
    if (!Begin(at)) return false;
    hot = &live_[at];
  }

  if (hot->elapsed < hot->duration) {
    Move(*hot, setters_[at]);
    return !(live_[at].flags & Hot::kEnded);
  }

  // The last step sets exactly the end value (a zero duration finishes at once).
  float end[4];
  for (int i = 0; i < 4; ++i) end[i] = hot->end[i];
  if (hot->components == 1) setters_[at].ofFloat(setters_[at].bytes, end[0]);
  else setters_[at].ofComponents(setters_[at].bytes, end);
  if (live_[at].flags & Hot::kEnded) return false;
  const bool silent = LinkGone(live_[at]);
  Release(index);  // stale from here: the completion may start, kill or query tweens freely
  if (!silent && chunk.onComplete[InChunk(index)]) chunk.onComplete[InChunk(index)]();
  return false;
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
  for (int i = 0; i < after.components; ++i) after.start[i] = start[i];  // as many as written
  return true;
}

void TweenEngine::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  if (updating_) return;  // Update called from inside a callback: ignored
  updating_ = true;
  const float scaled = NonNegative(scaledDeltaTime);
  const float unscaled = NonNegative(unscaledDeltaTime);
  const std::size_t count = live_.size();  // tweens started during this pass are appended behind
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Hot& hot = live_[i];
    const std::uint8_t flags = hot.flags;
    if (flags & Hot::kEnded) continue;
    const float deltaTime = flags & Hot::kUnscaled ? unscaled : scaled;
    const float elapsed = hot.elapsed + deltaTime;
    // The common step, here in the walk: a tween that moves and does not finish this frame. A
    // setter that ends its own tween leaves it for the next walk to drop.
    bool goesOn = true;
    if ((flags & Hot::kStarted) && elapsed < hot.duration && !LinkGone(hot)) {
      hot.elapsed = elapsed;
      Move(hot, setters_[i]);
    } else {
      goesOn = Step(i, deltaTime);
    }
    // Moved down only once it has stepped: a tween that ends this frame is never moved.
    if (goesOn) {
      if (kept != i) MoveLive(i, kept);
      ++kept;
    }
  }
  Shrink(count, kept);
  updating_ = false;
  while (doneHead_ != kNoSlot) {
    const std::uint32_t index = doneHead_;
    doneHead_ = SlotAt(index).nextFree;
    Recycle(index);
  }
}

}  // namespace platform
