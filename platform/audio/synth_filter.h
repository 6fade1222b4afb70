#pragma once
// Filters for the sound toolkit: one-pole low- and high-pass (gentle, 6 dB per octave) and a
// biquad (resonant band-pass, low-pass and high-pass with a Q). Each keeps its own state, so
// run one filter object over one signal; Apply filters a whole buffer in place.
#include "platform/audio/synth.h"

namespace platform::synth {

class OnePoleLowPass {
 public:
  // -3 dB at `cutoffHz`, full gain at 0 Hz.
  OnePoleLowPass(float cutoffHz, int sampleRate);
  float Process(float x);

 private:
  float b_, a_;
  float x1_ = 0, y1_ = 0;
};

class OnePoleHighPass {
 public:
  // -3 dB at `cutoffHz`, full gain at the top of the band.
  OnePoleHighPass(float cutoffHz, int sampleRate);
  float Process(float x);

 private:
  float b_, a_;
  float x1_ = 0, y1_ = 0;
};

class Biquad {
 public:
  // Peak gain 1 at `centerHz`; a higher Q gives a narrower band and a longer ring.
  static Biquad BandPass(float centerHz, float q, int sampleRate);
  static Biquad LowPass(float cutoffHz, float q, int sampleRate);
  static Biquad HighPass(float cutoffHz, float q, int sampleRate);
  // Retuning keeps the filter's state, so a sweep (a whoosh) changes smoothly.
  void SetBandPass(float centerHz, float q, int sampleRate);
  void SetLowPass(float cutoffHz, float q, int sampleRate);
  void SetHighPass(float cutoffHz, float q, int sampleRate);
  float Process(float x);

 private:
  Biquad() = default;
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

template <class Filter> void Apply(Filter&& filter, Samples& samples) {
  for (float& s : samples) s = filter.Process(s);
}

}  // namespace platform::synth
