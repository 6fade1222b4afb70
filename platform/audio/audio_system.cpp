/*
 * Runs the enabled sources against one backend. Sources and listeners register themselves, and the
 * system writes their private fields directly. Advance is the core: Sync passes the sources' state
 * to their voices, then time passes in slices in which the sources move on and the backend
 * renders. Update and RenderLoopback both go through it and differ in where loopback output ends
 * up. Voice ids belong to the current backend, so swapping it drops them and Sync makes new ones.
 * The lists hold plain pointers, so a source must be removed before it is destroyed.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/openal_backend.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace platform {

namespace {
constexpr std::size_t kHeardSeconds = 60;
}

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() {
  // Sources outlive the system only when the world is torn down; let them forget it.
  for (AudioSource* source : sources_) {
    source->system_ = nullptr;
    source->voice_ = AudioBackend::kNoVoice;
  }
  for (AudioListener* listener : listeners_) listener->system_ = nullptr;
}

// ---- Registration

void AudioSystem::Add(AudioSource& source) {
  if (source.system_) return;
  source.system_ = this;
  source.systemIndex_ = sources_.size();
  sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
  if (source.system_ != this) return;
  if (source.voice_ != AudioBackend::kNoVoice) backend_->DestroyVoice(source.voice_);
  source.voice_ = AudioBackend::kNoVoice;
  // Swap-remove; the order of the rest only matters for inspection.
  AudioSource* last = sources_.back();
  // With sources A, B, C, removing A puts C at index 0 and updates its index; removing the last
  // one just rewrites its own slot before the pop.
  sources_[source.systemIndex_] = last;
  last->systemIndex_ = source.systemIndex_;
  sources_.pop_back();
  source.system_ = nullptr;
}

void AudioSystem::Add(AudioListener& listener) {
  if (listener.system_) return;
  listener.system_ = this;
  listeners_.push_back(&listener);
}

void AudioSystem::Remove(AudioListener& listener) {
  if (listener.system_ != this) return;
  // Keeps the order of the rest, unlike for sources, because Listener() uses the first.
  std::erase(listeners_, &listener);
  listener.system_ = nullptr;
}

// ---- Output

void AudioSystem::ReplaceBackend(std::unique_ptr<AudioBackend> backend, Output output,
                                 OpenAlBackend* loopback) {
  // Voices are destroyed through the backend that made them, so this must come before backend_ is
  // replaced.
  for (AudioSource* source : sources_) {
    if (source->voice_ != AudioBackend::kNoVoice) backend_->DestroyVoice(source->voice_);
    source->voice_ = AudioBackend::kNoVoice;
  }
  // Null stands for silence, so backend_ is never empty and the other methods can call it
  // unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  output_ = output;
  loopback_ = loopback;
  if (!loopback_) {
    loopbackFrequency_ = 0;
    loopbackChannels_ = 0;
  }
  heard_.clear();
  Sync();  // what already plays is heard from here on
}

bool AudioSystem::OpenDevice(const std::string& deviceName) {
  if (output_ == Output::Device) return true;
  std::string error;
  auto backend = OpenAlBackend::OpenDevice(deviceName, error);
  if (!backend) {
    if (!warnedNoDevice_) Log::Warning("audio: " + error + ", running silent");
    warnedNoDevice_ = true;
    return false;
  }
  ReplaceBackend(std::move(backend), Output::Device, nullptr);
  return true;
}

bool AudioSystem::OpenLoopback(int frequency, int channels) {
  std::string error;
  auto backend = OpenAlBackend::OpenLoopback(frequency, channels, error);
  if (!backend) {
    Log::Warning("audio: " + error + "; cannot render to memory");
    ReplaceBackend(nullptr, Output::Silent, nullptr);
    return false;
  }
  OpenAlBackend* loopback = backend.get();
  ReplaceBackend(std::move(backend), Output::Loopback, loopback);
  loopbackFrequency_ = frequency;
  loopbackChannels_ = channels;
  return true;
}

void AudioSystem::CloseOutput() { ReplaceBackend(nullptr, Output::Silent, nullptr); }

// ---- Frames

void AudioSystem::Update(World& /*world*/, float unscaledDeltaTime) {
  Advance(unscaledDeltaTime > 0 ? unscaledDeltaTime : 0);  // NaN counts as 0
  if (!loopback_) return;
  std::vector<float> rendered = loopback_->TakeRendered();
  const std::size_t cap = kHeardSeconds * static_cast<std::size_t>(loopbackFrequency_ * loopbackChannels_);
  heard_.insert(heard_.end(), rendered.begin(), rendered.end());
  if (heard_.size() > 2 * cap) heard_.erase(heard_.begin(), heard_.end() - static_cast<std::ptrdiff_t>(cap));
}

std::vector<float> AudioSystem::TakeHeard() {
  std::vector<float> out;
  out.swap(heard_);
  return out;
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
  if (!loopback_ || frames <= 0) return {};
  loopback_->AlignToFrames();
  Advance(static_cast<double>(frames) / loopbackFrequency_);
  return loopback_->TakeRendered();
}

// Audio time passes in slices that end where a waiting source starts to sound, so that a
// rendering backend starts it on the right sample rather than at the next frame.
void AudioSystem::Advance(double seconds) {
  Sync();
  while (seconds > 0) {
    double slice = seconds;
    // Cuts the slice at the shortest wait left: 0.1 s with a source waiting 0.03 s runs as 0.03 s
    // and then 0.07 s. That source's delay becomes exactly 0, so it cannot cut the next slice
    // again.
    for (const AudioSource* source : sources_)
      if (const double wait = source->DelayLeft(); wait > 0 && wait < slice) slice = wait;
    for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(slice);
    backend_->Render(slice);
    seconds -= slice;
    // Lets a source whose wait just ended get its voice before the next slice is rendered. The
    // last slice needs no such call, as the next Advance begins with Sync.
    if (seconds > 0) Sync();
  }
}

ListenerState AudioSystem::Listener() const {
  ListenerState state;
  if (listeners_.empty()) return state;
  const AudioListener& listener = *listeners_.front();
  const Transform& transform = listener.transform();
  state.position = transform.Position();
  state.forward = transform.Forward();
  state.up = transform.Up();
  state.volume = listener.Volume();
  return state;
}

void AudioSystem::Sync() {
  backend_->BeginSync(Listener());
  for (AudioSource* source : sources_) {
    source->FillVoice(scratch_);
    if (source->voice_ == AudioBackend::kNoVoice) {
      // A source gets its first voice only once it has something other than silence to report; one
      // that has a voice is still synced when silent, so the backend is told that it stopped.
      if (scratch_.phase == VoiceState::Phase::Silent) continue;
      source->voice_ = backend_->CreateVoice();
      // Without a voice the source plays on unheard and asks again at the next Sync.
      if (source->voice_ == AudioBackend::kNoVoice) continue;
    }
    backend_->SyncVoice(source->voice_, scratch_);
  }
  backend_->EndSync();
  // The scratch state outlives this call; without the reset it would keep the last source's clip
  // alive.
  scratch_.clip.reset();
}

}  // namespace platform
