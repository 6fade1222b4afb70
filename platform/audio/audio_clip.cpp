#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

struct AudioClip::Token {};

namespace {
std::uint64_t NextClipId() {
  static std::uint64_t next = 1;  // main thread only, like the rest of the engine
  return next++;
}
}  // namespace

AudioClip::AudioClip(Token, std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data_.size() / static_cast<std::size_t>(channels))),
      id_(NextClipId()) {}

AudioClipRef AudioClip::Create(std::string name, std::vector<float> interleaved, int channels, int frequency) {
  if (channels != 1 && channels != 2) {
    Log::Warning("AudioClip '" + name + "': channels must be 1 or 2");
    return nullptr;
  }
  if (frequency <= 0) {
    Log::Warning("AudioClip '" + name + "': frequency must be positive");
    return nullptr;
  }
  if (interleaved.size() % static_cast<std::size_t>(channels) != 0 ||
      interleaved.size() / static_cast<std::size_t>(channels) > static_cast<std::size_t>(INT32_MAX)) {
    Log::Warning("AudioClip '" + name + "': data is not a whole number of frames");
    return nullptr;
  }
  for (float& s : interleaved) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  return std::make_shared<const AudioClip>(Token{}, std::move(name), std::move(interleaved), channels, frequency);
}

AudioClipRef AudioClip::FromInt16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                  int frequency) {
  std::vector<float> data(interleaved.size());
  std::transform(interleaved.begin(), interleaved.end(), data.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return Create(std::move(name), std::move(data), channels, frequency);
}

}  // namespace platform
