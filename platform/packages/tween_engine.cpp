// The tween slots and their per-frame step.
//
// Slots live in fixed chunks that never move, so a callback may start tweens (growing the
// table) while its own slot is running. A tween that ends during Update keeps its callables
// until that Update is over and only then becomes reusable: a setter or completion that kills
// its own tween never destroys itself mid-call, and no new tween takes its slot in the same pass.
#include "platform/packages/tween_engine.h"

#include <algorithm>

namespace platform {

// What Update reads for every live tween, packed: one cache line or less per tween.
struct TweenEngine::Hot {
  enum class Phase : std::uint8_t { Free, Live, Done };

  float start[4] = {0, 0, 0, 0};
  float end[4] = {0, 0, 0, 0};
  float duration = 0;
  float delay = 0;
  float elapsed = 0;  // time counted so far: in the delay, then in the motion
  std::uint32_t generation = 1;
  std::uint64_t firstUpdate = 0;  // the first Update (serial) that may move it
  Ease ease = Ease::Linear;
  Phase phase = Phase::Free;
  std::uint8_t components = 1;  // of the value: 1 for a float, 4 for a colour
  bool unscaled = false;
  bool started = false;  // the delay is over and the start value has been read
  bool linked = false;
};

// The callables and the link, read only when called.
struct TweenEngine::Cold {
  Setter setter;
  Getter getter;
  Callback onComplete;
  std::weak_ptr<const void> link;
  std::uint32_t nextFree = kNoSlot;
};

struct TweenEngine::Chunk {
  Hot hot[1u << kChunkBits];
  Cold cold[1u << kChunkBits];
};

namespace {

// Zero for negative or NaN input.
float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }

}  // namespace

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

TweenEngine::Hot& TweenEngine::HotAt(std::uint32_t index) const {
  return chunks_[index >> kChunkBits]->hot[index & ((1u << kChunkBits) - 1)];
}

TweenEngine::Cold& TweenEngine::ColdAt(std::uint32_t index) const {
  return chunks_[index >> kChunkBits]->cold[index & ((1u << kChunkBits) - 1)];
}

TweenEngine::Hot* TweenEngine::Find(TweenHandle handle) {
  return const_cast<Hot*>(std::as_const(*this).Find(handle));
}

const TweenEngine::Hot* TweenEngine::Find(TweenHandle handle) const {
  if (handle.index >= slotCount_) return nullptr;
  const Hot& slot = HotAt(handle.index);
  return slot.phase == Hot::Phase::Live && slot.generation == handle.generation ? &slot : nullptr;
}

std::uint32_t TweenEngine::Allocate() {
  if (freeHead_ != kNoSlot) {
    const std::uint32_t index = freeHead_;
    freeHead_ = ColdAt(index).nextFree;
    return index;
  }
  if ((slotCount_ >> kChunkBits) == chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
  return slotCount_++;
}

TweenHandle TweenEngine::Start(Getter getter, Setter setter, const float* end, int components,
                               float duration) {
  const std::uint32_t index = Allocate();
  Hot& slot = HotAt(index);
  Cold& cold = ColdAt(index);
  cold.getter = std::move(getter);
  cold.setter = std::move(setter);
  for (int i = 0; i < 4; ++i) slot.end[i] = end[i];
  slot.components = static_cast<std::uint8_t>(components);
  slot.duration = NonNegative(duration);
  slot.delay = 0;
  slot.elapsed = 0;
  slot.firstUpdate = updateSerial_ + 1;  // inside Update the serial is already the running one
  slot.ease = Ease::Linear;
  slot.phase = Hot::Phase::Live;
  slot.unscaled = false;
  slot.started = false;
  slot.linked = false;
  ++activeCount_;
  return TweenHandle{index, slot.generation};
}

void TweenEngine::SetCompletion(TweenHandle handle, Callback callback) {
  if (Find(handle)) ColdAt(handle.index).onComplete = std::move(callback);
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
  if (auto* slot = engine_->Find(handle_)) slot->ease = ease;
  return *this;
}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
  if (auto* slot = engine_->Find(handle_)) slot->delay = NonNegative(seconds);
  return *this;
}

TweenBuilder& TweenBuilder::SetUnscaled(bool unscaled) {
  if (auto* slot = engine_->Find(handle_)) slot->unscaled = unscaled;
  return *this;
}

TweenBuilder& TweenBuilder::SetLink(const Object& object) {
  if (auto* slot = engine_->Find(handle_)) {
    engine_->ColdAt(handle_.index).link = object.AliveToken();
    slot->linked = true;
  }
  return *this;
}

bool TweenEngine::IsActive(TweenHandle handle) const { return Find(handle) != nullptr; }

void TweenEngine::Kill(TweenHandle handle) {
  if (Find(handle)) Release(handle.index);
}

void TweenEngine::KillAll() {
  for (std::uint32_t i = 0; i < slotCount_; ++i) {
    if (HotAt(i).phase == Hot::Phase::Live) Release(i);
  }
}

// Ends a live tween: its handle goes stale at once. The slot is reusable now, or once the
// running Update is over.
void TweenEngine::Release(std::uint32_t index) {
  Hot& slot = HotAt(index);
  slot.phase = Hot::Phase::Done;
  if (++slot.generation == 0) slot.generation = 1;  // 0 is the generation of no tween
  --activeCount_;
  if (updating_) {
    ColdAt(index).nextFree = doneHead_;
    doneHead_ = index;
  } else {
    Recycle(index);
  }
}

void TweenEngine::Recycle(std::uint32_t index) {
  HotAt(index).phase = Hot::Phase::Free;
  Cold& cold = ColdAt(index);
  cold.nextFree = freeHead_;
  freeHead_ = index;
  cold.getter.reset();
  cold.setter.reset();
  cold.onComplete.reset();
  cold.link.reset();
}

void TweenEngine::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  if (updating_) return;  // Update called from inside a callback: ignored
  updating_ = true;
  ++updateSerial_;
  const float scaled = NonNegative(scaledDeltaTime);
  const float unscaled = NonNegative(unscaledDeltaTime);
  const std::uint32_t count = slotCount_;  // slots made during this pass hold new tweens only
  for (std::uint32_t first = 0; first < count; first += 1u << kChunkBits) {
    const Hot* hot = chunks_[first >> kChunkBits]->hot;
    const std::uint32_t end = std::min(count - first, 1u << kChunkBits);
    for (std::uint32_t k = 0; k < end; ++k) {
      const Hot& slot = hot[k];
      if (slot.phase != Hot::Phase::Live || slot.firstUpdate > updateSerial_) continue;
      Advance(first + k, slot.unscaled ? unscaled : scaled);
    }
  }
  updating_ = false;
  while (doneHead_ != kNoSlot) {
    const std::uint32_t index = doneHead_;
    doneHead_ = ColdAt(index).nextFree;
    Recycle(index);
  }
}

// One tween's step. Any callback may end this tween or destroy its linked object, so both are
// checked again before each further call out.
void TweenEngine::Advance(std::uint32_t index, float deltaTime) {
  Hot& slot = HotAt(index);
  Cold& cold = ColdAt(index);
  const std::uint32_t generation = slot.generation;
  const auto running = [&] { return slot.phase == Hot::Phase::Live && slot.generation == generation; };
  const auto linkGone = [&] { return slot.linked && cold.link.expired(); };

  if (linkGone()) return Release(index);
  slot.elapsed += deltaTime;
  if (!slot.started) {
    if (slot.elapsed < slot.delay) return;
    slot.elapsed -= slot.delay;
    slot.started = true;
    cold.getter(slot.start);
    if (!running()) return;
    if (linkGone()) return Release(index);
  }

  const bool finished = !(slot.elapsed < slot.duration);  // a zero duration finishes at once
  if (finished) {
    cold.setter(slot.end);
  } else {
    // As glm::mix: start * (1 - e) + end * e, component by component.
    const float e = Evaluate(slot.ease, slot.elapsed / slot.duration);
    float value[4];
    for (int i = 0; i < slot.components; ++i) value[i] = slot.start[i] * (1.0f - e) + slot.end[i] * e;
    cold.setter(value);
  }
  if (!finished || !running()) return;
  const bool silent = linkGone();
  Release(index);  // stale from here: the completion may start, kill or query tweens freely
  if (!silent && cold.onComplete) cold.onComplete();
}

}  // namespace platform
