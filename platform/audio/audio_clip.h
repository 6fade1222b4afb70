#pragma once
// AudioClip: a sound made in code. It holds interleaved PCM frames (stored as floats in -1..1),
// its sample rate and channel count (1 or 2). Clips are shared and never change once made;
// sources hold them through AudioClipRef, and the audio backend uploads each one once.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // Null, with a warning, when the channel count is not 1 or 2, the frequency is not positive or
  // the data is not a whole number of frames.
  static AudioClipRef Create(std::string name, std::vector<float> interleaved, int channels, int frequency);
  static AudioClipRef FromInt16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                int frequency);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Frames per channel.
  int Samples() const { return samples_; }
  // Seconds.
  float Length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
  const std::vector<float>& Data() const { return data_; }
  // Unique for the run, so caches never mistake a new clip for a freed one at the same address.
  std::uint64_t Id() const { return id_; }

  // Clips made in code are in memory from the start: loading returns at once.
  bool LoadAudioData() const { return true; }
  AudioDataLoadState LoadState() const { return AudioDataLoadState::Loaded; }

  struct Token;  // lets Create reach the constructor through make_shared
  AudioClip(Token, std::string name, std::vector<float> data, int channels, int frequency);

 private:
  std::string name_;
  std::vector<float> data_;
  int channels_;
  int frequency_;
  int samples_;
  std::uint64_t id_;
};

}  // namespace platform
