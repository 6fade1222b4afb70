// The tween slots and their per-frame step.
//
// Slots live in fixed chunks that never move, so a callback may start tweens (growing the
// table) while its own slot is running. A tween that ends during Update keeps its callables
// until that Update is over and only then becomes reusable: a setter or completion that kills
// its own tween never destroys itself mid-call, and no new tween takes its slot in the same pass.
#include "platform/packages/tween_engine.h"

namespace platform {

struct TweenEngine::Slot {
  enum class Phase : std::uint8_t { Free, Live, Done };

  Getter getter;
  Setter setter;
  Callback onComplete;
  std::weak_ptr<const void> link;
  glm::vec4 start{0.0f};
  glm::vec4 end{0.0f};
  float duration = 0;
  float delay = 0;
  float elapsed = 0;            // time counted so far: in the delay, then in the motion
  std::uint64_t firstUpdate = 0;  // the first Update (serial) that may move it
  std::uint32_t generation = 1;
  std::uint32_t nextFree = kNoSlot;
  Ease ease = Ease::Linear;
  Phase phase = Phase::Free;
  bool unscaled = false;
  bool started = false;  // the delay is over and the start value has been read
  bool linked = false;

  bool LinkGone() const { return linked && link.expired(); }
};

namespace {

// Zero for negative or NaN input.
float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }

}  // namespace

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

TweenEngine::Slot& TweenEngine::At(std::uint32_t index) const {
  return chunks_[index >> kChunkBits][index & ((1u << kChunkBits) - 1)];
}

TweenEngine::Slot* TweenEngine::Find(TweenHandle handle) {
  return const_cast<Slot*>(std::as_const(*this).Find(handle));
}

const TweenEngine::Slot* TweenEngine::Find(TweenHandle handle) const {
  if (handle.index >= slotCount_) return nullptr;
  const Slot& slot = At(handle.index);
  return slot.phase == Slot::Phase::Live && slot.generation == handle.generation ? &slot : nullptr;
}

std::uint32_t TweenEngine::Allocate() {
  if (freeHead_ != kNoSlot) {
    const std::uint32_t index = freeHead_;
    freeHead_ = At(index).nextFree;
    return index;
  }
  if ((slotCount_ >> kChunkBits) == chunks_.size()) chunks_.push_back(std::make_unique<Slot[]>(1u << kChunkBits));
  return slotCount_++;
}

TweenHandle TweenEngine::Start(Getter getter, Setter setter, const glm::vec4& end, float duration) {
  const std::uint32_t index = Allocate();
  Slot& slot = At(index);
  slot.getter = std::move(getter);
  slot.setter = std::move(setter);
  slot.end = end;
  slot.duration = NonNegative(duration);
  slot.delay = 0;
  slot.elapsed = 0;
  slot.firstUpdate = updateSerial_ + 1;  // inside Update the serial is already the running one
  slot.ease = Ease::Linear;
  slot.phase = Slot::Phase::Live;
  slot.unscaled = false;
  slot.started = false;
  slot.linked = false;
  ++activeCount_;
  return TweenHandle{index, slot.generation};
}

void TweenEngine::SetCompletion(TweenHandle handle, Callback callback) {
  if (Slot* slot = Find(handle)) slot->onComplete = std::move(callback);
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
    slot->link = object.AliveToken();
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
    if (At(i).phase == Slot::Phase::Live) Release(i);
  }
}

// Ends a live tween: its handle goes stale at once. The slot is reusable now, or once the
// running Update is over.
void TweenEngine::Release(std::uint32_t index) {
  Slot& slot = At(index);
  slot.phase = Slot::Phase::Done;
  if (++slot.generation == 0) slot.generation = 1;  // 0 is the generation of no tween
  --activeCount_;
  if (updating_) {
    slot.nextFree = doneHead_;
    doneHead_ = index;
  } else {
    Recycle(index);
  }
}

void TweenEngine::Recycle(std::uint32_t index) {
  Slot& slot = At(index);
  slot.phase = Slot::Phase::Free;
  slot.nextFree = freeHead_;
  freeHead_ = index;
  slot.getter.reset();
  slot.setter.reset();
  slot.onComplete.reset();
  slot.link.reset();
}

void TweenEngine::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  if (updating_) return;  // Update called from inside a callback: ignored
  updating_ = true;
  ++updateSerial_;
  const float scaled = NonNegative(scaledDeltaTime);
  const float unscaled = NonNegative(unscaledDeltaTime);
  const std::uint32_t count = slotCount_;  // slots made during this pass hold new tweens only
  for (std::uint32_t i = 0; i < count; ++i) {
    const Slot& slot = At(i);
    if (slot.phase != Slot::Phase::Live || slot.firstUpdate > updateSerial_) continue;
    Advance(i, slot.unscaled ? unscaled : scaled);
  }
  updating_ = false;
  while (doneHead_ != kNoSlot) {
    const std::uint32_t index = doneHead_;
    doneHead_ = At(index).nextFree;
    Recycle(index);
  }
}

// One tween's step. Any callback may end this tween or destroy its linked object, so both are
// checked again before each further call out.
void TweenEngine::Advance(std::uint32_t index, float deltaTime) {
  Slot& slot = At(index);
  const std::uint32_t generation = slot.generation;
  const auto running = [&] { return slot.phase == Slot::Phase::Live && slot.generation == generation; };

  if (slot.LinkGone()) return Release(index);
  slot.elapsed += deltaTime;
  if (!slot.started) {
    if (slot.elapsed < slot.delay) return;
    slot.elapsed -= slot.delay;
    slot.started = true;
    slot.start = slot.getter();
    if (!running()) return;
    if (slot.LinkGone()) return Release(index);
  }

  const bool finished = !(slot.elapsed < slot.duration);  // a zero duration finishes at once
  slot.setter(finished ? slot.end
                       : glm::mix(slot.start, slot.end, Evaluate(slot.ease, slot.elapsed / slot.duration)));
  if (!finished || !running()) return;
  const bool silent = slot.LinkGone();
  Release(index);  // stale from here: the completion may start, kill or query tweens freely
  if (!silent && slot.onComplete) slot.onComplete();
}

}  // namespace platform
