/*
 * Builds audio clips from interleaved float samples, either supplied at once or produced later by
 * a recipe. The factories check their arguments and return null with a warning when these are
 * unusable; FromInt16 converts its samples and goes through Create. A deferred clip keeps its
 * recipe until Render runs it, fits the result to the promised length and stores it. On both paths
 * the stored samples are finite and lie within -1 to 1.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

// Both constructors take a Token, and the type is complete only in this file. Other files
// therefore cannot make one and have to use the factories, while make_shared can still call the
// constructors.
struct AudioClip::Token {};

namespace {
std::uint64_t NextClipId() {
  static std::uint64_t next = 1;  // main thread only, like the rest of the engine
  return next++;
}

bool ValidFormat(const std::string& name, int channels, int frequency) {
  if (channels != 1 && channels != 2) {
    Log::Warning("AudioClip '" + name + "': channels must be 1 or 2");
    return false;
  }
  if (frequency <= 0) {
    Log::Warning("AudioClip '" + name + "': frequency must be positive");
    return false;
  }
  return true;
}

bool WholeFrames(const std::vector<float>& interleaved, int channels) {
  // Divides by channels, so ValidFormat has to pass first. The upper limit keeps the frame count
  // within the int that samples_ is cast to.
  return interleaved.size() % static_cast<std::size_t>(channels) == 0 &&
         interleaved.size() / static_cast<std::size_t>(channels) <= static_cast<std::size_t>(INT32_MAX);
}

void ClampSamples(std::vector<float>& interleaved) {
  // std::clamp would let a NaN through, since its comparisons are all false, so non-finite samples
  // are turned into silence instead.
  for (float& s : interleaved) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

// samples_ is computed from the member data_, as the parameter has been moved from; data_ must
// stay declared before samples_ in the class.
AudioClip::AudioClip(Token, std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data_.size() / static_cast<std::size_t>(channels))),
      id_(NextClipId()) {}

// A samples_ of -1 means no length was promised, and Render then accepts the length the recipe
// delivers.
AudioClip::AudioClip(Token, std::string name, Recipe recipe, int channels, int frequency, Promise promise)
    : name_(std::move(name)),
      recipe_(std::move(recipe)),
      channels_(channels),
      frequency_(frequency),
      samples_(promise.frames.value_or(-1)),
      peak_(promise.peak),
      id_(NextClipId()) {}

float AudioClip::Peak() const {
  // Scans once and keeps the result. A peak promised at creation is returned as given, without
  // looking at the samples.
  if (!peak_) {
    float peak = 0;
    for (float s : Data()) peak = std::max(peak, std::abs(s));
    peak_ = peak;
  }
  return *peak_;
}

AudioClipRef AudioClip::Create(std::string name, std::vector<float> interleaved, int channels,
                               int frequency) {
  if (!ValidFormat(name, channels, frequency)) return nullptr;
  if (!WholeFrames(interleaved, channels)) {
    Log::Warning("AudioClip '" + name + "': data is not a whole number of frames");
    return nullptr;
  }
  ClampSamples(interleaved);
  return std::make_shared<const AudioClip>(Token{}, std::move(name), std::move(interleaved), channels,
                                           frequency);
}

AudioClipRef AudioClip::Deferred(std::string name, int channels, int frequency, Recipe recipe,
                                 Promise promise) {
  if (!ValidFormat(name, channels, frequency)) return nullptr;
  if (!recipe || (promise.frames && *promise.frames < 0)) {
    Log::Warning("AudioClip '" + name + "': needs a recipe and a length of zero frames or more");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(Token{}, std::move(name), std::move(recipe), channels, frequency,
                                           promise);
}

void AudioClip::Render() const {
  if (!recipe_) return;
  // The recipe is taken out and recipe_ cleared before the call, so it runs once, a nested Render
  // returns at the top, and whatever the recipe holds is released when this function ends.
  const Recipe recipe = std::move(recipe_);
  recipe_ = nullptr;
  std::vector<float> data = recipe();
  const std::size_t width = static_cast<std::size_t>(channels_);
  // A promise of 100 stereo frames expects 200 floats: 150 are padded with 50 zeros, 250 lose
  // their last 50. The promised length thus stays true after rendering.
  if (samples_ >= 0 && data.size() != static_cast<std::size_t>(samples_) * width) {
    Log::Warning("AudioClip '" + name_ +
                 "': the recipe's length differs from the clip's; cut or padded to it");
    data.resize(static_cast<std::size_t>(samples_) * width, 0.0f);
  } else if (!WholeFrames(data, channels_)) {
    Log::Warning("AudioClip '" + name_ + "': data is not a whole number of frames; left empty");
    data.clear();
  }
  ClampSamples(data);
  data_ = std::move(data);
  samples_ = static_cast<int>(data_.size() / width);
}

AudioClipRef AudioClip::FromInt16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                  int frequency) {
  std::vector<float> data(interleaved.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so Create's clamping
  // changes nothing here.
  std::transform(interleaved.begin(), interleaved.end(), data.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return Create(std::move(name), std::move(data), channels, frequency);
}

}  // namespace platform
