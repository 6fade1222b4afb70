#pragma once
// AudioBackend: what makes the sources heard. The audio system owns the playback logic (where
// each source is in its clip, when it starts and stops) and only tells the backend, once per
// change, the state each voice should be in; the backend never feeds anything back, so the game
// behaves the same with or without sound. SilentAudioBackend hears nothing.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/audio/audio_clip.h"

namespace platform {

// What one source should sound like right now.
struct VoiceState {
  enum class Phase { Silent, Sounding, Paused };
  Phase phase = Phase::Silent;
  AudioClipRef clip;
  // Changes whenever playback jumps (a start, a restart, a seek); the backend then restarts the
  // voice at `position`.
  std::uint64_t startSerial = 0;
  double position = 0;  // in clip samples
  bool loop = false;
  float gain = 1;   // volume x group gain x mute; the listener's volume is separate
  float pitch = 1;  // > 0 while sounding: a source at pitch 0 reads as paused
  float spatialBlend = 0;
  glm::vec3 worldPosition{0};
  float minDistance = 1;
  float maxDistance = 500;
};

struct ListenerState {
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 up{0, 1, 0};
  float volume = 1;
};

class AudioBackend {
 public:
  using VoiceId = int;
  static constexpr VoiceId kNoVoice = -1;

  virtual ~AudioBackend() = default;
  // kNoVoice when the backend has no voice left; the source then stays silent.
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;
  // Called for every voice once per step, in between the Begin/EndSync pair.
  virtual void BeginSync(const ListenerState& listener) = 0;
  virtual void SyncVoice(VoiceId voice, const VoiceState& state) = 0;
  virtual void EndSync() = 0;
  // `seconds` of audio have passed since the last call. Only a loopback renders them.
  virtual void Render(double seconds) = 0;
};

class SilentAudioBackend final : public AudioBackend {
 public:
  VoiceId CreateVoice() override { return kNoVoice; }
  void DestroyVoice(VoiceId) override {}
  void BeginSync(const ListenerState&) override {}
  void SyncVoice(VoiceId, const VoiceState&) override {}
  void EndSync() override {}
  void Render(double) override {}
};

}  // namespace platform
