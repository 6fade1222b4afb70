/*
 * Draws the random values of a sound definition and passes its plays on to the current
 * AudioManager; the shorter Play overloads fill in the origin and a volume of 1.
 */
#include "audio/audio_data.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "platform/core/facades.h"

namespace clackworks {

using platform::Random;

std::string_view AudioData::VolumeParameter(MixerGroup group) {
  switch (group) {
    case MixerGroup::SoundFX:
      return "Sound FX Volume";
    case MixerGroup::Music:
      return "Music Volume";
    case MixerGroup::UI:
      return "UI Volume";
    case MixerGroup::Env:
      return "Env Volume";
    case MixerGroup::OverlayMusic:
      return "Overlay Music Volume";
  }
  return {};
}

platform::AudioClipRef AudioData::Clip() const {
  if (clips.empty()) return nullptr;
  // Relies on the whole-number Range leaving out its upper bound: three clips must give 0, 1 or 2.
  return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

float AudioData::Volume() const {
  // With volume 0.9 and volumeVariant 0.2 the draw lies between 0.7 and 1.1, and anything above 1
  // is cut to 1.
  return std::clamp(volume + Random::Range(-volumeVariant, volumeVariant), 0.0f, 1.0f);
}

float AudioData::Pitch() const { return pitch + Random::Range(-pitchVariant, pitchVariant); }

float AudioData::Delay() const { return Random::Range(delay.x, delay.y); }

platform::Ref<AudioUnit> AudioData::Play() { return Play(glm::vec3(0), 1.0f); }

platform::Ref<AudioUnit> AudioData::Play(glm::vec3 position) { return Play(position, 1.0f); }

platform::Ref<AudioUnit> AudioData::Play(float playVolume) { return Play(glm::vec3(0), playVolume); }

platform::Ref<AudioUnit> AudioData::Play(glm::vec3 position, float playVolume) {
  AudioManager* manager = AudioManager::Instance();
  if (!manager) return {};
  return manager->Play(this, position, playVolume);
}

}  // namespace clackworks
