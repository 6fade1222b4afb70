#pragma once
// AudioClip: a sound made in code. It holds interleaved PCM frames (stored as floats in -1..1),
// its sample rate and channel count (1 or 2). Clips are shared and never change once made;
// sources hold them through AudioClipRef, and the audio backend uploads each one once.
// A deferred clip holds a recipe instead and renders its samples the first time they are needed
// (its data read, its frames counted when not given, or LoadAudioData), so a program that never
// plays a sound never pays for making it; what a user sees of the clip is the same either way.
//
//   auto music = AudioClip::Deferred("music", 1, 44100, RenderMusic, {.frames = 16 * 44100, .peak = 0.25f});
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
  using Recipe = std::function<std::vector<float>()>;
  // What a recipe promises ahead, so that asking for it does not render: its frames per channel
  // (a result of another length is cut or padded with silence to it, with a warning) and its
  // largest sample magnitude.
  struct Promise {
    std::optional<int> frames;
    std::optional<float> peak;
  };
  // Null, with a warning, on a bad channel count or frequency, no recipe or negative frames.
  static AudioClipRef Deferred(std::string name, int channels, int frequency, Recipe recipe,
                               Promise promise = {});

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Frames per channel.
  int Samples() const {
    if (samples_ < 0) Render();
    return samples_;
  }
  // Seconds.
  float Length() const { return static_cast<float>(Samples()) / static_cast<float>(frequency_); }
  const std::vector<float>& Data() const {
    if (recipe_) Render();
    return data_;
  }
  // The largest sample magnitude (0 for an empty clip).
  float Peak() const;
  // Unique for the run, so caches never mistake a new clip for a freed one at the same address.
  std::uint64_t Id() const { return id_; }

  // Renders a deferred clip now; a clip made from data is loaded from the start.
  bool LoadAudioData() const {
    Data();
    return true;
  }
  AudioDataLoadState LoadState() const {
    return recipe_ ? AudioDataLoadState::Unloaded : AudioDataLoadState::Loaded;
  }

  struct Token;  // lets Create reach the constructor through make_shared
  AudioClip(Token, std::string name, std::vector<float> data, int channels, int frequency);
  AudioClip(Token, std::string name, Recipe recipe, int channels, int frequency, Promise promise);

 private:
  // Runs the recipe once and keeps its samples (main thread only, like the rest of the engine).
  void Render() const;

  std::string name_;
  mutable std::vector<float> data_;
  mutable Recipe recipe_;  // empty once rendered
  int channels_;
  int frequency_;
  mutable int samples_;  // -1 until a deferred clip without a given length is rendered
  mutable std::optional<float> peak_;
  std::uint64_t id_;
};

}  // namespace platform
