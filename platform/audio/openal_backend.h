#pragma once
// OpenAlBackend: voices played by OpenAL Soft, either on a sound device or, through the
// ALC_SOFT_loopback extension, rendered into memory on demand. Each clip becomes one static
// buffer, uploaded on first use; each voice is one OpenAL source. World space is left-handed
// and OpenAL's is right-handed, so z is mirrored on the way in.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/alc.h>

#include "platform/audio/audio_backend.h"

namespace platform {

class OpenAlBackend final : public AudioBackend {
 public:
  // Null, with the reason in `error`, when the device or the loopback cannot be opened.
  static std::unique_ptr<OpenAlBackend> OpenDevice(const std::string& name, std::string& error);
  static std::unique_ptr<OpenAlBackend> OpenLoopback(int frequency, int channels, std::string& error);
  ~OpenAlBackend() override;

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void BeginSync(const ListenerState& listener) override;
  void SyncVoice(VoiceId voice, const VoiceState& state) override;
  void EndSync() override;
  void Render(double seconds) override;

  // Loopback: drops the part of a frame that has not been rendered yet, so that the next
  // Render of n / frequency seconds renders exactly n frames.
  void AlignToFrames() { pendingFrames_ = 0; }
  // Loopback: the frames rendered since the last take, interleaved.
  std::vector<float> TakeRendered();

 private:
  struct Voice;
  struct Buffer;
  OpenAlBackend(ALCdevice* device, bool loopback, int frequency, int channels);
  bool Start(std::string& error);
  void MakeCurrent();
  unsigned BufferFor(const AudioClipRef& clip);

  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
  bool loopback_;
  int frequency_;
  int channels_;
  bool floatBuffers_ = false;
  void (*deferUpdates_)() = nullptr;
  void (*processUpdates_)() = nullptr;
  void (*renderSamples_)(ALCdevice*, void*, int) = nullptr;
  double pendingFrames_ = 0;
  std::vector<float> rendered_;
  ListenerState listener_;
  std::vector<Voice> voices_;
  std::vector<VoiceId> freeVoices_;
  std::unordered_map<std::uint64_t, Buffer> buffers_;
  bool warnedNoVoice_ = false;
};

}  // namespace platform
