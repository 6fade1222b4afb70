#pragma once
// Shared steps of the game's sounds: struck tones made of decaying partials, fades of their own
// length at each end, mixing into a loop (tails wrap round to the start) and the last step that
// levels a sound and makes it a clip. The sound files in this folder build on these; all work
// at kSoundSampleRate.
#include <span>
#include <string>
#include <vector>

#include "content/sounds/game_sounds.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace clackworks::sound_shaping {

using platform::synth::Samples;

float DecibelsToGain(float decibels);
// Equal temperament, A4 = note 69 = 440 Hz.
float NoteToHz(float note);

// One partial of a struck tone: its frequency as a multiple of the fundamental, its level and
// its decay time constant as a multiple of the tone's.
struct Partial {
  float ratio;
  float level;
  float decayScale;
};

// `seconds` of a struck tone at `hz`: sines that start together at their full level and die
// away as e^(-t / (decaySeconds x decayScale)). Partials above 45 % of the rate are left out.
Samples Struck(float hz, std::span<const Partial> partials, float seconds, float decaySeconds);
inline Samples DampedSine(float hz, float seconds, float decaySeconds) {
  const Partial one[] = {{1, 1, 1}};
  return Struck(hz, one, seconds, decaySeconds);
}

// Linear fades at the start and the end, each of its own length (clamped to half the sound).
void Fade(Samples& samples, float inSeconds, float outSeconds);

// Samples in `seconds`.
std::size_t Count(float seconds);

// Adds `source` x gain into `loop` from `offset` on; what runs past the end continues from the
// start, so a loop of events rendered this way joins its end to its start seamlessly.
void MixIntoLoop(Samples& loop, const Samples& source, float gain, std::size_t offset);

// The last step of a sound effect: fades against clicks, scale to `peak`.
Samples Finish(Samples samples, float peak, float fadeInSeconds, float fadeOutSeconds);

// A mono clip at kSoundSampleRate whose samples `render` makes when they are first needed.
platform::AudioClipRef DeferredClip(std::string name, platform::AudioClip::Recipe render,
                                    platform::AudioClip::Promise promise = {});

// Sound effect clips "<name> 1", "<name> 2", ... one per entry of `variants`, each made by
// `make(variant)` and finished at the effects' peak when first played.
template <class Variant, class Make>
SoundClips MakeEffectVariants(const std::string& name, std::span<const Variant> variants, Make make,
                              float fadeInSeconds, float fadeOutSeconds) {
  SoundClips clips;
  clips.reserve(variants.size());
  for (std::size_t i = 0; i < variants.size(); ++i)
    clips.push_back(DeferredClip(name + " " + std::to_string(i + 1), [=, variant = variants[i]] {
      return Finish(make(variant), DecibelsToGain(kEffectPeakDecibels), fadeInSeconds, fadeOutSeconds);
    }));
  return clips;
}

}  // namespace clackworks::sound_shaping
