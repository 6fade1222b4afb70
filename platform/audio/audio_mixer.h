#pragma once
// AudioMixer: output groups with volumes in decibels, and named exposed parameters that set
// them. A new mixer has the game's layout: "Master" with the children SoundFX, Music, UI, Env
// and OverlayMusic, exposed as "Sound FX Volume", "Music Volume", "UI Volume", "Env Volume" and
// "Overlay Music Volume". A group's gain is 10^(dB / 20) times its parent's; -80 dB and below
// is silent. Sources hold a group through AudioMixerGroupRef, so it never dangles.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kLoudestDecibels = 20.0f;

// 10^(dB / 20); 0 at or below -80 dB.
float DecibelsToGain(float decibels);

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& Name() const { return name_; }
  // "Master/Music": the names from the root down.
  std::string Path() const;
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent_; }

  float VolumeDecibels() const { return decibels_; }
  // Limited to -80 .. +20 dB; NaN is ignored.
  void SetVolumeDecibels(float decibels);
  // This group's gain times its ancestors'.
  float Gain() const;

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float decibels_ = 0;
};

using AudioMixerGroupRef = std::shared_ptr<AudioMixerGroup>;

class AudioMixer {
 public:
  AudioMixer();

  const AudioMixerGroupRef& Master() const { return master_; }
  // The group of that exact name, or null.
  AudioMixerGroupRef Group(std::string_view name) const;
  // Groups whose path contains `subPath` ("" and "Master" give all), in creation order.
  std::vector<AudioMixerGroupRef> FindMatchingGroups(std::string_view subPath) const;

  // Exposed parameters: the volume of one group in decibels. Both return false and change
  // nothing for a name that is not exposed.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;

  // Building other layouts: a child of `parent` (Master when null), and a parameter over it.
  AudioMixerGroupRef AddGroup(std::string name, AudioMixerGroupRef parent = nullptr);
  void Expose(std::string parameter, AudioMixerGroupRef group);

 private:
  AudioMixerGroupRef master_;
  std::vector<AudioMixerGroupRef> groups_;  // Master first
  std::vector<std::pair<std::string, AudioMixerGroupRef>> parameters_;
};

}  // namespace platform
