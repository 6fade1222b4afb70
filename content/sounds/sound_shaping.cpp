/*
 * Works on plain sample buffers: Struck sums decaying sines into a new one, Fade and MixIntoLoop
 * change the caller's in place, and Finish returns a faded and levelled one. Finish fades before
 * it normalizes, so the peak is measured on what the fades leave. DeferredClip renders nothing
 * itself and only hands the recipe on.
 */
#include "content/sounds/sound_shaping.h"

#include <algorithm>
#include <cmath>

namespace clackworks::sound_shaping {

namespace synth = platform::synth;

float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

float NoteToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

std::size_t Count(float seconds) { return synth::SampleCount(seconds, kSoundSampleRate); }

Samples Struck(float hz, std::span<const Partial> partials, float seconds, float decaySeconds) {
  constexpr int sampleRate = kSoundSampleRate;
  Samples out(Count(seconds), 0.0f);
  for (const Partial& p : partials) {
    const float partialHz = hz * p.ratio;
    // Written as a negation so that a NaN frequency is skipped along with zero and negative ones.
    if (!(partialHz > 0) || partialHz >= 0.45f * static_cast<float>(sampleRate)) continue;
    Samples tone = synth::Tone(synth::Wave::Sine, seconds, partialHz, sampleRate);
    synth::Multiply(tone, synth::ExponentialDecay(tone.size(), sampleRate, decaySeconds * p.decayScale));
    synth::MixInto(out, tone, p.level);
  }
  return out;
}

void Fade(Samples& samples, float inSeconds, float outSeconds) {
  const std::size_t half = samples.size() / 2;
  const std::size_t in = std::min(Count(inSeconds), half);
  const std::size_t out = std::min(Count(outSeconds), half);
  // With `in` = 4 the gains are 0, 0.25, 0.5 and 0.75; when it is 0 the loop does not run, so
  // nothing divides by zero.
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void MixIntoLoop(Samples& loop, const Samples& source, float gain, std::size_t offset) {
  if (loop.empty()) return;
  // An offset past the end wraps too: 23 in a loop of 10 starts at 3.
  std::size_t at = offset % loop.size();
  for (float s : source) {
    loop[at] += s * gain;
    if (++at == loop.size()) at = 0;
  }
}

Samples Finish(Samples samples, float peak, float fadeInSeconds, float fadeOutSeconds) {
  Fade(samples, fadeInSeconds, fadeOutSeconds);
  synth::Normalize(samples, peak);
  return samples;
}

platform::AudioClipRef DeferredClip(std::string name, platform::AudioClip::Recipe render,
                                    platform::AudioClip::Promise promise) {
  return platform::AudioClip::Deferred(std::move(name), 1, kSoundSampleRate, std::move(render), promise);
}

}  // namespace clackworks::sound_shaping
