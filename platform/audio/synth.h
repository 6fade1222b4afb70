#pragma once
// A small toolkit for making sounds in code: noise, oscillators, envelopes, mixing and
// normalising, on mono float buffers at a given sample rate; filters are in synth_filter.h.
// Every generator is deterministic (noise takes a seed), so the same code makes the same clip.
//
//   auto body = synth::Tone(synth::Wave::Sine, 0.3f, 880, 660, 44100);
//   synth::Multiply(body, synth::ExponentialDecay(body.size(), 44100, 0.08f));
//   synth::Normalize(body, 0.8f);
//   AudioClipRef clip = synth::ToClip("ping", body, 44100);
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

using Samples = std::vector<float>;

// The number of samples in `seconds` at `sampleRate` (0 for negative times).
std::size_t SampleCount(float seconds, int sampleRate);

// ---- Noise, in -1..1
Samples WhiteNoise(std::size_t count, std::uint32_t seed);
// About -3 dB per octave, scaled to peak near 1.
Samples PinkNoise(std::size_t count, std::uint32_t seed);

// ---- Oscillators, in -1..1
enum class Wave { Sine, Triangle, Square, Saw };

// One running oscillator; its frequency may change every sample without clicks.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, float phase = 0) : wave_(wave), phase_(phase) {}
  float Next(float frequencyHz, int sampleRate);

 private:
  Wave wave_;
  float phase_;  // in cycles, 0..1
};

// `seconds` of a wave gliding exponentially from `fromHz` to `toHz` (equal for a steady tone).
Samples Tone(Wave wave, float seconds, float fromHz, float toHz, int sampleRate);
inline Samples Tone(Wave wave, float seconds, float hz, int sampleRate) {
  return Tone(wave, seconds, hz, hz, sampleRate);
}

// ---- Envelopes, 0..1, `count` samples long
// e^(-t / timeConstant): down to 37 % after one time constant.
Samples ExponentialDecay(std::size_t count, int sampleRate, float timeConstantSeconds);
// Linear attack to 1 and decay to `sustain`, held, then a linear release that ends at the last
// sample. Phases that do not fit are shortened, release first kept.
Samples Adsr(std::size_t count, int sampleRate, float attackSeconds, float decaySeconds, float sustain,
             float releaseSeconds);

// ---- Combining
// a[i] *= b[i] over the shorter length (apply an envelope).
void Multiply(Samples& a, const Samples& b);
void Scale(Samples& samples, float gain);
// Adds `source` x gain into `target` from `offsetSamples` on, growing `target` as needed.
void MixInto(Samples& target, const Samples& source, float gain = 1, std::size_t offsetSamples = 0);
// Appends `seconds` of silence.
void AppendSilence(Samples& samples, float seconds, int sampleRate);
// Scales so that the largest magnitude is `peak`; silence stays silence.
void Normalize(Samples& samples, float peak = 1);
float Peak(const Samples& samples);
float Rms(const Samples& samples);
// Short linear fades at both ends, so a clip starts and ends without a click.
void FadeEdges(Samples& samples, int sampleRate, float seconds = 0.002f);

// A mono clip of these samples (limited to -1..1).
AudioClipRef ToClip(std::string name, const Samples& samples, int sampleRate);

}  // namespace platform::synth
