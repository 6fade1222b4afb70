/*
 * Works out group gains along the parent chain and maps exposed parameter names to groups. A group
 * shares ownership of its parent, so holding a child keeps the path up to the root alive. SetFloat
 * and GetFloat reach a group's stored decibels through the parameter table; gain is computed on
 * demand, so a change to a parent shows in its children's next Gain call.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

float DecibelsToGain(float decibels) {
  // Negated so that NaN also gives 0. Above the floor, -20 dB gives 10^-1 = 0.1 and 0 dB gives 1.
  if (!(decibels > kSilentDecibels)) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

std::string AudioMixerGroup::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
  if (std::isnan(decibels)) return;
  decibels_ = std::clamp(decibels, kSilentDecibels, kLoudestDecibels);
}

float AudioMixerGroup::Gain() const {
  float gain = DecibelsToGain(decibels_);
  // Ends early once the product is 0, since no ancestor can raise it again. A group at -20 dB
  // under a parent at -20 dB gives 0.1 x 0.1 = 0.01.
  for (const AudioMixerGroup* up = parent_.get(); up && gain > 0; up = up->parent_.get())
    gain *= DecibelsToGain(up->decibels_);
  return gain;
}

AudioMixer::AudioMixer() : master_(std::make_shared<AudioMixerGroup>("Master", nullptr)) {
  groups_.push_back(master_);
  const std::pair<const char*, const char*> layout[] = {{"SoundFX", "Sound FX Volume"},
                                                        {"Music", "Music Volume"},
                                                        {"UI", "UI Volume"},
                                                        {"Env", "Env Volume"},
                                                        {"OverlayMusic", "Overlay Music Volume"}};
  // master_ must be set before this loop, as AddGroup hangs a group without a parent on it.
  for (const auto& [group, parameter] : layout) Expose(parameter, AddGroup(group));
}

AudioMixerGroupRef AudioMixer::Group(std::string_view name) const {
  for (const auto& group : groups_)
    if (group->Name() == name) return group;
  return nullptr;
}

std::vector<AudioMixerGroupRef> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroupRef> out;
  for (const auto& group : groups_)
    if (group->Path().find(subPath) != std::string::npos) out.push_back(group);
  return out;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  for (auto& [parameter, group] : parameters_)
    if (parameter == name) {
      group->SetVolumeDecibels(decibels);
      return true;
    }
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  for (const auto& [parameter, group] : parameters_)
    if (parameter == name) {
      decibels = group->VolumeDecibels();
      return true;
    }
  return false;
}

AudioMixerGroupRef AudioMixer::AddGroup(std::string name, AudioMixerGroupRef parent) {
  auto group = std::make_shared<AudioMixerGroup>(std::move(name), parent ? std::move(parent) : master_);
  groups_.push_back(group);
  return group;
}

void AudioMixer::Expose(std::string parameter, AudioMixerGroupRef group) {
  if (!group) return;
  // A name already exposed is pointed at the new group, so names stay unique and SetFloat can end
  // at its first match.
  for (auto& [name, target] : parameters_)
    if (name == parameter) {
      target = std::move(group);
      return;
    }
  parameters_.emplace_back(std::move(parameter), std::move(group));
}

}  // namespace platform
