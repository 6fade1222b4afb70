#pragma once
// Measuring sound in tests: levels in dBFS, the magnitude spectrum of a stretch and the share of
// energy that falls in a band.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace testing_support {

inline double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

inline double RmsOf(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

inline double PeakOf(const std::vector<float>& s) {
  double peak = 0;
  for (float x : s) peak = std::max(peak, static_cast<double>(std::abs(x)));
  return peak;
}

// Interleaved frames of `channels` as their mean, one sample a frame.
inline std::vector<float> MonoOf(const std::vector<float>& interleaved, int channels) {
  const auto width = static_cast<std::size_t>(channels);
  std::vector<float> mono(interleaved.size() / width);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    float sum = 0;
    for (std::size_t c = 0; c < width; ++c) sum += interleaved[i * width + c];
    mono[i] = sum / static_cast<float>(channels);
  }
  return mono;
}

// ---- Spectra of a stretch, zero-padded to at least 8192 points. A Hann window sharpens the
// peaks; without one, a transient at the edge of the stretch keeps its weight.
struct Spectrum {
  std::vector<double> magnitude;
  double binHz;
};

inline Spectrum SpectrumOf(const std::vector<float>& s, std::size_t from, std::size_t to, bool hann,
                           int rate) {
  to = std::min(to, s.size());
  const std::size_t n = to - from;
  std::size_t size = 8192;
  while (size < n) size *= 2;
  std::vector<std::complex<double>> x(size);
  for (std::size_t i = 0; i < n; ++i) {
    const double w =
        0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    x[i] = s[from + i] * (hann ? w : 1.0);
  }
  // Iterative radix-2 FFT.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (std::size_t len = 2; len <= size; len *= 2) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (std::size_t i = 0; i < size; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
        x[i + k] = u + v;
        x[i + k + len / 2] = u - v;
      }
    }
  }
  Spectrum out{std::vector<double>(size / 2), static_cast<double>(rate) / static_cast<double>(size)};
  for (std::size_t k = 0; k < size / 2; ++k) out.magnitude[k] = std::abs(x[k]);
  return out;
}

// The share (0..1) of a sound's energy between `lowHz` and `highHz`.
inline double BandShare(const std::vector<float>& s, int rate, double lowHz, double highHz) {
  const Spectrum sp = SpectrumOf(s, 0, SIZE_MAX, false, rate);
  double band = 0, total = 0;
  for (std::size_t k = 1; k < sp.magnitude.size(); ++k) {
    const double power = sp.magnitude[k] * sp.magnitude[k], hz = static_cast<double>(k) * sp.binHz;
    total += power;
    if (hz >= lowHz && hz < highHz) band += power;
  }
  return total > 0 ? band / total : 0;
}

}  // namespace testing_support
