#pragma once
// AudioData: a sound definition, authored once and played from anywhere. It holds a set of
// interchangeable clips, a base volume and pitch with a random variation of each, a random
// start point, a random delay range, fade times, the flat/positional blend and the mixer group
// it plays to. Every play hands the sound to the audio manager, which takes a pooled voice:
//
//   clack->Play(0.5f);   // at the origin, half the caller volume
//
// The derived values (Clip, Volume, Pitch, Delay) draw fresh numbers from the world's random
// generator on every read, so repeated plays differ slightly. Hold sound definitions through
// Ref<AudioData>: a reference reads null once the definition is gone, and playing it does
// nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/object.h"

namespace clackworks {

class AudioUnit;

class AudioData : public platform::Object {
 public:
  // The five output groups of the game's mixer.
  enum class MixerGroup : std::int32_t { SoundFX = 0, Music = 1, UI = 2, Env = 3, OverlayMusic = 4 };
  // The mixer's exposed volume parameter of a group ("Sound FX Volume", ...).
  static std::string_view VolumeParameter(MixerGroup group);

  // ---- Authored values
  std::vector<platform::AudioClipRef> clips;  // one is picked at random per play
  float volume = 1;                           // base volume, 0..1
  float volumeVariant = 0;                    // half-width of the random volume variation
  float pitch = 1;                            // playback-speed factor
  float pitchVariant = 0;                     // half-width of the random pitch variation
  platform::AudioMixerGroupRef mixerGroup;    // output group; none plays straight out
  bool loop = false;                          // repeats until the voice is stopped
  bool randomStartPos = false;                // each play starts at a random sample
  glm::vec2 delay{0, 0};                      // least and greatest delay before the start, seconds
  glm::vec2 fade{0, 0};                       // fade-in (x) and fade-out (y) times; 0 is none
  float spatialBlend = 1;                     // 0 flat .. 1 fully positional
  int maxVoices = 0;                          // > 0: skip a play while this many voices sound it

  // ---- Derived values, drawn afresh on each read
  // A random clip; none when there are no clips.
  platform::AudioClipRef Clip() const;
  // volume ± volumeVariant, limited to 0..1.
  float Volume() const;
  // pitch ± pitchVariant, not limited (it can be negative).
  float Pitch() const;
  // A random delay in [delay.x, delay.y].
  float Delay() const;

  // ---- Playing, through AudioManager::Instance(). Each returns the voice that plays, or none
  // when the manager refuses the sound.
  platform::Ref<AudioUnit> Play();
  platform::Ref<AudioUnit> Play(glm::vec3 position);
  platform::Ref<AudioUnit> Play(float volume);
  platform::Ref<AudioUnit> Play(glm::vec3 position, float volume);
};

}  // namespace clackworks
