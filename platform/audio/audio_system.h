#pragma once
// AudioSystem: the per-world service that runs every enabled AudioSource and hands the result
// to a backend. Call Update once per frame with the unscaled frame time: it advances each
// playing source and tells the backend what every voice should sound like.
//
// Output, chosen by the app, never by default:
//   silent    (the start) nothing is heard and nothing is logged; playback logic runs as usual
//   device    OpenDevice(): the sound card through OpenAL Soft; when there is none, one warning
//             and the system stays silent
//   loopback  OpenLoopback(): OpenAL Soft renders into memory and each Update renders exactly
//             the frames of the time that passed; TakeHeard() returns them. Tests hear with it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

class AudioListener;
class AudioSource;
class OpenAlBackend;
class World;

class AudioSystem {
 public:
  enum class Output { Silent, Device, Loopback };

  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // One frame: `unscaledDeltaTime` seconds of audio pass (negative and NaN count as 0).
  void Update(World& world, float unscaledDeltaTime);

  // The default output device, or the one named. False, with one warning per system however
  // often it is asked, when it cannot be opened; the output then stays as it was.
  bool OpenDevice(const std::string& deviceName = {});
  // Rendering to memory at `frequency` Hz, 1 or 2 channels of float. False when OpenAL Soft
  // cannot render to memory here (or the format is refused), with a warning; the output is
  // then silent.
  bool OpenLoopback(int frequency, int channels = 2);
  // Back to silent.
  void CloseOutput();
  Output CurrentOutput() const { return output_; }

  // ---- Loopback only (empty otherwise). Samples are interleaved floats.
  int LoopbackFrequency() const { return loopbackFrequency_; }
  int LoopbackChannels() const { return loopbackChannels_; }
  // Everything the frames' Updates rendered since the last take (at most the last minute).
  std::vector<float> TakeHeard();
  // Lets exactly `frames` frames of audio pass outside a world frame, as an Update of
  // frames / frequency seconds would, and returns them (they do not go to TakeHeard).
  std::vector<float> RenderLoopback(int frames);

  // The enabled sources on active objects, in no particular order (for inspection).
  const std::vector<AudioSource*>& Sources() const { return sources_; }

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Add(AudioListener& listener);
  void Remove(AudioListener& listener);

  void Advance(double seconds);
  void Sync();
  ListenerState Listener() const;
  void ReplaceBackend(std::unique_ptr<AudioBackend> backend, Output output, OpenAlBackend* loopback);

  std::unique_ptr<AudioBackend> backend_;
  Output output_ = Output::Silent;
  OpenAlBackend* loopback_ = nullptr;  // backend_ when it is a loopback
  int loopbackFrequency_ = 0;
  int loopbackChannels_ = 0;
  bool warnedNoDevice_ = false;
  std::vector<float> heard_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  VoiceState scratch_;
};

}  // namespace platform
