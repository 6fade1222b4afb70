#include "util/text_utils.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/core/float_chars.h"
#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/packages/localization.h"
#include "util/upper_case.h"

namespace clackworks {
namespace {

std::string Digits(std::uint64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The magnitude as unsigned, so that the most negative value has one too.
std::uint64_t Magnitude(std::int64_t n) {
  return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// At least `width` digits, zero-padded after the sign: -5 at width 2 is "-05".
std::string Decimal(std::int64_t n, std::size_t width = 1) {
  std::string digits = Digits(Magnitude(n));
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return (n < 0 ? "-" : "") + digits;
}

// Adds one to a run of decimal digits, carrying left: "0999" -> "1000", "99" -> "100".
void AddOne(std::string& digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i > 0) ++digits[i - 1];
  else digits.insert(0, 1, '1');
}

// "0.0" of a single-precision value of at least 1: the value taken to 7 significant digits,
// then to one decimal with halves away from zero. 1.05f (really 1.0499999...) reads 1.050000
// at 7 digits and so gives "1.1".
std::string OneDecimal(float value) {
  constexpr std::size_t kSignificant = 7;
  char buffer[32];
  const char* end = platform::FormatScientific(buffer, buffer + sizeof buffer, value, kSignificant - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));  // "d.dddddde+XX"
  const std::size_t e = text.find('e');
  int exponent = 0;  // not negative for values of at least 1
  std::from_chars(text.data() + e + 2, end, exponent);
  const std::string digits = std::string(text.substr(0, 1)).append(text.substr(2, e - 2));

  // The integer digits and the first decimal; the digit after them decides the rounding.
  // From 10^6 up no decimal is left at 7 digits, and it reads 0.
  const std::size_t kept = static_cast<std::size_t>(exponent) + 2;
  std::string run = digits.substr(0, kept);
  run.resize(kept, '0');
  if (kept < digits.size() && digits[kept] >= '5') AddOne(run);
  run.insert(run.size() - 1, 1, '.');
  return run;
}

std::string Shortened(std::int64_t n, float divisor, const char* suffix) {
  return OneDecimal(static_cast<float>(n) / divisor) + suffix;
}

char HexDigit(int v) { return "0123456789ABCDEF"[v & 0xF]; }

void AppendChannel(std::string& out, float channel) {
  const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);  // NaN stays NaN
  const int byte = platform::RoundToEvenInt(clamped * 255.0f);                      // NaN reads 0
  out += HexDigit(byte >> 4);
  out += HexDigit(byte);
}

}  // namespace

std::string TextUtils::Comma(std::int32_t n) {
  const std::string digits = Digits(Magnitude(n));
  std::string out = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string TextUtils::Parse(std::int64_t n) {
  if (n <= 999) return Decimal(n);
  if (n <= 999'999) return Shortened(n, 1e3f, "K");
  if (n <= 999'999'999) return Shortened(n, 1e6f, "M");
  if (n <= 999'999'999'999) return Shortened(n, 1e9f, "B");
  if (n == std::numeric_limits<std::int64_t>::max()) return Decimal(n);
  return Shortened(n, 1e12f, "T");  // 1e12f is 999999995904
}

std::string TextUtils::SecToTime(std::int32_t seconds) {
  return Decimal(seconds / 60) + ":" + Decimal(seconds % 60, 2);
}

std::string TextUtils::Color(std::string_view text, glm::vec4 color) {
  std::string out = "<color=#";
  AppendChannel(out, color.r);
  AppendChannel(out, color.g);
  AppendChannel(out, color.b);
  out += '>';
  out += text;
  out += "</color>";
  return out;
}

std::string TextUtils::Loc(std::string_view term) {
  platform::TranslateOptions options;
  options.fixRightToLeft = true;
  options.keepNumbersLeftToRight = true;
  return platform::Service<platform::Localization>().Translate(term, options);
}

std::string TextUtils::LocUpper(std::string_view term) { return ToUpperInvariant(Loc(term)); }

}  // namespace clackworks
