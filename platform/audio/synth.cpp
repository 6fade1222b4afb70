/*
 * Builds sounds as plain float vectors: generators and envelopes return new buffers, while the
 * combining functions change their first argument in place. A sound can start as a tone or noise,
 * be shaped by Multiply with an envelope or by a filter, and leave through ToClip. What must carry
 * over from one sample to the next lives in small objects, as oscillator phase or filter history,
 * so samples have to be fed through them in order.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth_filter.h"

namespace platform::synth {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// xorshift32: small, fast and the same everywhere.
class NoiseSource {
 public:
  // Zero is replaced because xorshift can never leave it: shifting and xoring 0 gives 0 again.
  // From a nonzero seed the state never reaches 0.
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

float Rate(int sampleRate) { return static_cast<float>(sampleRate > 0 ? sampleRate : 1); }

// sin(2 pi p) for p in [0, 1) from a table with linear steps between its entries: within 3e-7
// of the exact value, far below what a float sample holds audibly, and without a std::sin per
// sample.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  // The table holds one entry past the cycle so that At can read values_[i + 1] for the last step;
  // the clamp in At covers a phase that rounds to exactly 1.
  SineTable() {
    for (int i = 0; i <= kSize; ++i) values_[i] = std::sin(kTwoPi * i / kSize);
  }
  double At(float phase) const {
    const double x = static_cast<double>(phase) * kSize;
    const int i = std::clamp(static_cast<int>(x), 0, kSize - 1);
    const double frac = x - i;
    return values_[i] + (values_[i + 1] - values_[i]) * frac;
  }

 private:
  double values_[kSize + 1];
};

const SineTable& Sines() {
  static const SineTable table;
  return table;
}
}  // namespace

std::size_t SampleCount(float seconds, int sampleRate) {
  if (!(seconds > 0) || sampleRate <= 0) return 0;
  return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

Samples WhiteNoise(std::size_t count, std::uint32_t seed) {
  NoiseSource noise(seed);
  Samples out(count);
  for (float& s : out) s = noise.Next();
  return out;
}

Samples PinkNoise(std::size_t count, std::uint32_t seed) {
  // A sum of first-order low-passes over white noise, spread over the octaves.
  NoiseSource noise(seed);
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  Samples out(count);
  for (float& s : out) {
    const double white = noise.Next();
    b0 = 0.99886 * b0 + white * 0.0555179;
    b1 = 0.99332 * b1 + white * 0.0750759;
    b2 = 0.96900 * b2 + white * 0.1538520;
    b3 = 0.86650 * b3 + white * 0.3104856;
    b4 = 0.55000 * b4 + white * 0.5329522;
    b5 = -0.7616 * b5 - white * 0.0168980;
    s = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362) * 0.11);
    // Set after the sum, so b6 adds the previous sample's noise; moving this line up would change
    // the spectrum.
    b6 = white * 0.115926;
  }
  return out;
}

float Oscillator::Next(float frequencyHz, int sampleRate) {
  const float p = phase_;
  phase_ += frequencyHz / Rate(sampleRate);
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case Wave::Sine:
      return static_cast<float>(Sines().At(p));
    case Wave::Triangle:
      return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
      return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

Samples Tone(Wave wave, float seconds, float fromHz, float toHz, int sampleRate) {
  Samples out(SampleCount(seconds, sampleRate));
  Oscillator oscillator(wave);
  // A non-positive frequency gives no usable ratio to glide by, and a single sample has no steps;
  // both stay at fromHz. Otherwise the exponent 1 / (n - 1) makes the last sample use toHz: 440 to
  // 880 over 3 samples gives 440, 622.3 and 880.
  const bool glide = fromHz > 0 && toHz > 0 && fromHz != toHz && out.size() > 1;
  // An exponential glide multiplies the frequency by the same step each sample.
  const double step =
      glide ? std::pow(static_cast<double>(toHz) / fromHz, 1.0 / static_cast<double>(out.size() - 1)) : 1;
  double hz = fromHz;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = oscillator.Next(static_cast<float>(hz), sampleRate);
    hz *= step;
  }
  return out;
}

Samples ExponentialDecay(std::size_t count, int sampleRate, float timeConstantSeconds) {
  Samples out(count, 0.0f);
  // A zero, negative or NaN constant gives the limit of an ever faster decay: one sample at 1,
  // then silence.
  if (!(timeConstantSeconds > 0)) {
    if (count > 0) out[0] = 1;
    return out;
  }
  const double step = std::exp(-1.0 / (static_cast<double>(timeConstantSeconds) * Rate(sampleRate)));
  double level = 1;
  for (float& s : out) {
    s = static_cast<float>(level);
    level *= step;
  }
  return out;
}

Samples Adsr(std::size_t count, int sampleRate, float attackSeconds, float decaySeconds, float sustain,
             float releaseSeconds) {
  sustain = std::clamp(sustain, 0.0f, 1.0f);
  // Release claims its room first, then attack, then decay. With 100 samples and 50 attack, 40
  // decay and 30 release asked for, release gets 30, attack 50 and decay the remaining 20, leaving
  // no held part.
  const std::size_t release = std::min(SampleCount(releaseSeconds, sampleRate), count);
  const std::size_t attack = std::min(SampleCount(attackSeconds, sampleRate), count - release);
  const std::size_t decay = std::min(SampleCount(decaySeconds, sampleRate), count - release - attack);
  Samples out(count, sustain);
  for (std::size_t i = 0; i < attack; ++i) out[i] = static_cast<float>(i + 1) / static_cast<float>(attack);
  for (std::size_t i = 0; i < decay; ++i)
    out[attack + i] = 1.0f - (1.0f - sustain) * static_cast<float>(i + 1) / static_cast<float>(decay);
  // Release starts from the level actually reached, which is 1 and not sustain when attack fills
  // the rest of the buffer. If release takes the whole buffer there is no sample before it, so it
  // starts from 1.
  const float start = count > release ? out[count - release - 1] : 1.0f;
  for (std::size_t i = 0; i < release; ++i)
    out[count - release + i] = start * (1.0f - static_cast<float>(i + 1) / static_cast<float>(release));
  return out;
}

void Multiply(Samples& a, const Samples& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) a[i] *= b[i];
}

void Scale(Samples& samples, float gain) {
  for (float& s : samples) s *= gain;
}

void MixInto(Samples& target, const Samples& source, float gain, std::size_t offsetSamples) {
  if (target.size() < offsetSamples + source.size()) target.resize(offsetSamples + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) target[offsetSamples + i] += source[i] * gain;
}

void AppendSilence(Samples& samples, float seconds, int sampleRate) {
  samples.resize(samples.size() + SampleCount(seconds, sampleRate), 0.0f);
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

float Rms(const Samples& samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Normalize(Samples& samples, float peak) {
  const float current = Peak(samples);
  if (current > 0 && std::isfinite(current)) Scale(samples, peak / current);
}

void FadeEdges(Samples& samples, int sampleRate, float seconds) {
  // Half the length is the limit so that the two fades do not overlap: with 100 samples and 88
  // asked for, each fade gets 50.
  const std::size_t n = std::min(SampleCount(seconds, sampleRate), samples.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}

AudioClipRef ToClip(std::string name, const Samples& samples, int sampleRate) {
  return AudioClip::Create(std::move(name), samples, 1, sampleRate);
}

// ---- Filters

// One-pole filters through the bilinear transform: y = b (x ± x1) - a y1.
namespace {
float Warped(float cutoffHz, int sampleRate) {
  // tan runs to infinity at half the sample rate, so the cutoff is held below it, at 21609 Hz for
  // a rate of 44100. A cutoff of a quarter of the rate gives 1, and OnePoleLowPass then averages
  // the last two inputs.
  const double hz = std::clamp(static_cast<double>(cutoffHz), 1.0, Rate(sampleRate) * 0.49);
  return static_cast<float>(std::tan(std::numbers::pi * hz / Rate(sampleRate)));
}
}  // namespace

OnePoleLowPass::OnePoleLowPass(float cutoffHz, int sampleRate) {
  const float k = Warped(cutoffHz, sampleRate);
  b_ = k / (1 + k);
  a_ = (k - 1) / (k + 1);
}

float OnePoleLowPass::Process(float x) {
  y1_ = b_ * (x + x1_) - a_ * y1_;
  x1_ = x;
  return y1_;
}

OnePoleHighPass::OnePoleHighPass(float cutoffHz, int sampleRate) {
  const float k = Warped(cutoffHz, sampleRate);
  b_ = 1 / (1 + k);
  a_ = (k - 1) / (k + 1);
}

float OnePoleHighPass::Process(float x) {
  y1_ = b_ * (x - x1_) - a_ * y1_;
  x1_ = x;
  return y1_;
}

// Coefficients after the usual second-order cookbook forms.
namespace {
struct Shape {
  double cosw, alpha;
};
Shape ShapeOf(float hz, float q, int sampleRate) {
  const double nyquistSafe = std::clamp(static_cast<double>(hz), 1.0, Rate(sampleRate) * 0.49);
  const double w = kTwoPi * nyquistSafe / Rate(sampleRate);
  // alpha shrinks as Q grows, which narrows the band; the floor of 0.01 keeps a zero or negative Q
  // from dividing by zero or making the filter unstable.
  return {std::cos(w), std::sin(w) / (2 * std::max(static_cast<double>(q), 0.01))};
}
}  // namespace

// Dividing by a0 once here spares Process a division for each sample.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::SetBandPass(float centerHz, float q, int sampleRate) {
  const Shape s = ShapeOf(centerHz, q, sampleRate);
  // At a quarter of the sample rate with Q 1, alpha is 0.5, so b0 = 0.5 / 1.5 = 0.333, b2 =
  // -0.333, a1 = 0 and a2 = 0.333.
  Set(s.alpha, 0, -s.alpha, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
}

void Biquad::SetLowPass(float cutoffHz, float q, int sampleRate) {
  const Shape s = ShapeOf(cutoffHz, q, sampleRate);
  Set((1 - s.cosw) / 2, 1 - s.cosw, (1 - s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
}

void Biquad::SetHighPass(float cutoffHz, float q, int sampleRate) {
  const Shape s = ShapeOf(cutoffHz, q, sampleRate);
  Set((1 + s.cosw) / 2, -(1 + s.cosw), (1 + s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
}

Biquad Biquad::BandPass(float centerHz, float q, int sampleRate) {
  Biquad b;
  b.SetBandPass(centerHz, q, sampleRate);
  return b;
}

Biquad Biquad::LowPass(float cutoffHz, float q, int sampleRate) {
  Biquad b;
  b.SetLowPass(cutoffHz, q, sampleRate);
  return b;
}

Biquad Biquad::HighPass(float cutoffHz, float q, int sampleRate) {
  Biquad b;
  b.SetHighPass(cutoffHz, q, sampleRate);
  return b;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value is shifted first, or both slots would hold the same sample. The double y is
  // stored, so the float rounding of the result is not fed back.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace platform::synth
