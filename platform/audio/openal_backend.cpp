/*
 * Plays clips through OpenAL sources and keeps those sources in step with the voice states handed
 * over in sync passes. A factory opens a device, Start builds the context on it, and the
 * destructor unwinds both. In a pass, BeginSync makes the context current and stores the listener,
 * SyncVoice compares the wanted state with what the slot last applied, and EndSync publishes the
 * batch. BufferFor uploads a clip when it is first needed and shares the buffer by clip id. On a
 * loopback device, Render pulls mixed frames into memory for TakeRendered.
 */
#include "platform/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define CLACKWORKS_AL_LOOPBACK 1
#else
// The browser's built-in OpenAL plays float buffers but has no loopback device.
#define CLACKWORKS_AL_LOOPBACK 0
#define AL_FORMAT_MONO_FLOAT32 0x10010
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#endif

#include <algorithm>
#include <cmath>

#include "platform/audio/quiet_sound_libraries.h"
#include "platform/core/log.h"

namespace platform {

// A slot in voices_, indexed by VoiceId. SyncVoice compares against the phase, clip and
// startSerial last applied; a freed slot stays in the vector so other ids keep their meaning.
struct OpenAlBackend::Voice {
  ALuint source = 0;
  bool used = false;
  VoiceState::Phase phase = VoiceState::Phase::Silent;
  AudioClipRef clip;  // attached; keeps its buffer from being freed under the source
  std::uint64_t startSerial = 0;
};

// The clip is held weakly so the cache itself does not keep it alive; once the last strong
// reference goes, BufferFor can tell that the AL buffer may be deleted.
struct OpenAlBackend::Buffer {
  std::weak_ptr<const AudioClip> clip;
  ALuint id = 0;
};

namespace {
ALfloat Gain(float gain) { return std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f; }

// OpenAL looks down -z with +x right; the world looks down +z with +x right.
void Mirrored(glm::vec3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

template <class F> F Proc(ALCdevice* device, const char* name) {
  return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

}  // namespace

OpenAlBackend::OpenAlBackend(ALCdevice* device, bool loopback, int frequency, int channels)
    : device_(device), loopback_(loopback), frequency_(frequency), channels_(channels) {}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(const std::string& name, std::string& error) {
  QuietSoundLibraries();
  ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!device) {
    error = name.empty() ? "no output device" : "no output device named '" + name + "'";
    return nullptr;
  }
  // The backend owns the device from here on, so a failed Start closes it through the destructor.
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(device, false, 0, 2));
  if (!backend->Start(error)) return nullptr;
  return backend;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int frequency, int channels, std::string& error) {
  QuietSoundLibraries();
  if (frequency <= 0 || (channels != 1 && channels != 2)) {
    error = "loopback needs a positive frequency and 1 or 2 channels";
    return nullptr;
  }
  if (!CLACKWORKS_AL_LOOPBACK || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "ALC_SOFT_loopback is not available";
    return nullptr;
  }
#if CLACKWORKS_AL_LOOPBACK
  auto open = Proc<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) {
    error = "the loopback device could not be opened";
    return nullptr;
  }
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(device, true, frequency, channels));
  if (!backend->Start(error)) return nullptr;
  return backend;
#endif
}

bool OpenAlBackend::Start(std::string& error) {
  std::vector<ALCint> attributes;
#if CLACKWORKS_AL_LOOPBACK
  if (loopback_) {
    auto supported = Proc<LPALCISRENDERFORMATSUPPORTEDSOFT>(device_, "alcIsRenderFormatSupportedSOFT");
    renderSamples_ = Proc<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
    const ALCenum layout = channels_ == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
    if (!supported || !renderSamples_ || !supported(device_, frequency_, layout, ALC_FLOAT_SOFT)) {
      error = "the loopback refuses " + std::to_string(frequency_) + " Hz float output";
      return false;
    }
    // Plain, repeatable output: no head-related filtering, no limiter bending the levels.
    attributes = {ALC_FORMAT_CHANNELS_SOFT,
                  layout,
                  ALC_FORMAT_TYPE_SOFT,
                  ALC_FLOAT_SOFT,
                  ALC_FREQUENCY,
                  frequency_,
                  ALC_HRTF_SOFT,
                  ALC_FALSE,
                  ALC_OUTPUT_LIMITER_SOFT,
                  ALC_FALSE};
  }
#endif
  attributes.push_back(0);
  context_ = alcCreateContext(device_, attributes.data());
  if (!context_) {
    error = "no audio context on the device";
    return false;
  }
  MakeCurrent();
  // Gain is full up to the reference distance and then falls off: with a minimum of 2 and a
  // distance of 4 it is 2 / (2 + (4 - 2)) = 0.5. Beyond the maximum distance it stops falling.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alDopplerFactor(0);
  floatBuffers_ = alIsExtensionPresent("AL_EXT_FLOAT32");
  if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
    deferUpdates_ = reinterpret_cast<void (*)()>(alGetProcAddress("alDeferUpdatesSOFT"));
    processUpdates_ = reinterpret_cast<void (*)()>(alGetProcAddress("alProcessUpdatesSOFT"));
  }
  return true;
}

OpenAlBackend::~OpenAlBackend() {
  // context_ is null when Start failed early, and then only the device is left to close. Otherwise
  // sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source, and the context stops being current before it is destroyed.
  if (context_) {
    MakeCurrent();
    for (Voice& voice : voices_)
      if (voice.used) alDeleteSources(1, &voice.source);
    for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  alcCloseDevice(device_);
}

// One context is current per process; each world's backend claims it before talking to OpenAL.
void OpenAlBackend::MakeCurrent() {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

AudioBackend::VoiceId OpenAlBackend::CreateVoice() {
  MakeCurrent();
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    if (!warnedNoVoice_) Log::Warning("audio: out of playback voices; further sounds stay silent");
    warnedNoVoice_ = true;
    return kNoVoice;
  }
  VoiceId id;
  if (!freeVoices_.empty()) {
    id = freeVoices_.back();
    freeVoices_.pop_back();
  } else {
    id = static_cast<VoiceId>(voices_.size());
    voices_.emplace_back();
  }
  alSourcef(source, AL_MAX_GAIN, 16.0f);  // groups may boost up to +20 dB
  voices_[static_cast<std::size_t>(id)] = Voice{source, true};
  return id;
}

// Ignores ids that are out of range or already freed, which keeps an id from entering freeVoices_
// twice. Resetting the slot drops its clip reference; the AL buffer stays until BufferFor next
// sweeps.
void OpenAlBackend::DestroyVoice(VoiceId id) {
  if (id < 0 || static_cast<std::size_t>(id) >= voices_.size() || !voices_[static_cast<std::size_t>(id)].used)
    return;
  MakeCurrent();
  Voice& voice = voices_[static_cast<std::size_t>(id)];
  alDeleteSources(1, &voice.source);
  voice = Voice{};
  freeVoices_.push_back(id);
}

// Must run before SyncVoice in a pass: SyncVoice neither makes the context current nor receives
// the listener, and relies on both being set here.
void OpenAlBackend::BeginSync(const ListenerState& listener) {
  MakeCurrent();
  if (deferUpdates_) deferUpdates_();
  listener_ = listener;
  ALfloat position[3];
  Mirrored(listener.position, position);
  ALfloat orientation[6];
  Mirrored(listener.forward, orientation);
  Mirrored(listener.up, orientation + 3);
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, Gain(listener.volume));
}

void OpenAlBackend::SyncVoice(VoiceId id, const VoiceState& state) {
  if (id < 0 || static_cast<std::size_t>(id) >= voices_.size() || !voices_[static_cast<std::size_t>(id)].used)
    return;
  Voice& voice = voices_[static_cast<std::size_t>(id)];
  const ALuint source = voice.source;
  using Phase = VoiceState::Phase;

  if (state.phase == Phase::Silent || !state.clip || state.clip->Samples() == 0) {
    if (voice.phase != Phase::Silent) alSourceStop(source);
    voice.phase = Phase::Silent;
    return;
  }

  // Level, pitch and place first, so that a voice never starts with the last sound's values.
  alSourcef(source, AL_GAIN, Gain(state.gain));
  if (state.pitch > 0) alSourcef(source, AL_PITCH, state.pitch);
  alSourcei(source, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
  // A partly positional voice is heard from part of the way between the listener and itself.
  const float blend = std::clamp(state.spatialBlend, 0.0f, 1.0f);
  ALfloat position[3];
  // With the listener at x = 0, the voice at x = 10 and a blend of 0.5, the source sits at x = 5,
  // and distance attenuation is measured from there too. A blend of 0 puts it on the listener.
  Mirrored(listener_.position + (state.worldPosition - listener_.position) * blend, position);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
  alSourcefv(source, AL_POSITION, position);
  alSourcef(source, AL_REFERENCE_DISTANCE, state.minDistance);
  alSourcef(source, AL_MAX_DISTANCE, std::max(state.maxDistance, state.minDistance));

  // A new startSerial is how the same clip is started over. With serial, clip and phase unchanged
  // nothing is replayed, so a one-shot that has run out stays finished even while its state still
  // says it plays.
  const bool restart =
      voice.phase == Phase::Silent || state.startSerial != voice.startSerial || state.clip != voice.clip;
  if (restart) {
    alSourceStop(source);
    if (state.clip != voice.clip) {
      // The old buffer is detached before the old clip is let go: BufferFor may then find that
      // clip expired and delete its buffer, which OpenAL would refuse while it is attached.
      alSourcei(source, AL_BUFFER, 0);
      voice.clip = state.clip;
      alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(state.clip)));
    }
    alSourceRewind(source);
    const double last = std::max(state.clip->Samples() - 1, 0);
    // Positions count samples and are held to the last one: in a clip of 1000 samples, 1500
    // becomes 999. The offset is set on the rewound source and takes effect at alSourcePlay.
    alSourcef(source, AL_SAMPLE_OFFSET, static_cast<ALfloat>(std::clamp(state.position, 0.0, last)));
    alSourcePlay(source);
    // Pausing has no effect on a source that is not playing, so a voice that begins paused is
    // played first; its offset is then held for the later resume.
    if (state.phase == Phase::Paused) alSourcePause(source);
    voice.startSerial = state.startSerial;
  } else if (state.phase != voice.phase) {
    if (state.phase == Phase::Paused) alSourcePause(source);
    else alSourcePlay(source);  // resumes where it was paused
  }
  voice.phase = state.phase;
}

void OpenAlBackend::EndSync() {
  if (processUpdates_) processUpdates_();
}

void OpenAlBackend::Render(double seconds) {
  if (!loopback_ || !(seconds > 0)) return;
  pendingFrames_ += seconds * frequency_;
  // The fraction of a frame carries over: at 48000 Hz, steps of 0.00001 s add 0.48 each, so the
  // third call reaches 1.44, renders 1 frame and keeps 0.44. The 1e-6 stops rounding error from
  // holding back a frame when the sum lands just under a whole number.
  const auto frames = static_cast<long long>(std::floor(pendingFrames_ + 1e-6));
  if (frames <= 0) return;
  pendingFrames_ -= static_cast<double>(frames);
  MakeCurrent();
  const std::size_t start = rendered_.size();
  rendered_.resize(start + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_));
  // Rendered in slices, so one long step never asks OpenAL for an unbounded block at once.
  constexpr long long kSlice = 4096;
  for (long long done = 0; done < frames; done += kSlice) {
    const long long count = std::min(kSlice, frames - done);
    renderSamples_(
        device_,
        rendered_.data() + start + static_cast<std::size_t>(done) * static_cast<std::size_t>(channels_),
        static_cast<ALCsizei>(count));
  }
}

std::vector<float> OpenAlBackend::TakeRendered() {
  std::vector<float> out;
  out.swap(rendered_);
  return out;
}

// Expects the context to be current. A hit returns at once; expired entries are swept only on a
// miss, just before a new buffer is made.
unsigned OpenAlBackend::BufferFor(const AudioClipRef& clip) {
  if (auto found = buffers_.find(clip->Id()); found != buffers_.end()) return found->second.id;
  // Clips that are gone are attached to no voice (voices keep theirs alive): free their buffers.
  std::erase_if(buffers_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.id);
    return true;
  });
  ALuint id = 0;
  alGenBuffers(1, &id);
  const auto& data = clip->Data();
  if (floatBuffers_) {
    alBufferData(id, clip->Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, data.data(),
                 static_cast<ALsizei>(data.size() * sizeof(float)), clip->Frequency());
  } else {
    std::vector<std::int16_t> pcm(data.size());
    std::transform(data.begin(), data.end(), pcm.begin(), [](float s) {
      return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    alBufferData(id, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->Frequency());
  }
  buffers_.emplace(clip->Id(), Buffer{clip, id});
  return id;
}

}  // namespace platform
