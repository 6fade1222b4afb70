#pragma once
// TextUtils: numbers, times and colours as display strings, and translated text.
// Numbers are written in the invariant culture (',' groups thousands, '.' separates decimals)
// whatever the C locale says.
//   Comma(1234567)      -> "1,234,567"
//   Parse(1050)         -> "1.1K"     (suffixes K, M, B, T; the quotient is a 32-bit float)
//   SecToTime(65)       -> "1:05"     (SecToTime(-5) -> "0:-05")
//   Color("hi", red)    -> "<color=#FF0000>hi</color>"
//   Loc("Options")      -> the term in the current language; LocUpper in upper case
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace clackworks {

struct TextUtils {
  // Digits grouped by threes with ',', a leading '-' for negatives.
  static std::string Comma(std::int32_t n);
  // Up to 999 (and every negative value) plain; above, n / 1000^k in single precision with one
  // decimal and K, M, B or T. The largest 64-bit value is written out in full.
  static std::string Parse(std::int64_t n);
  // Minutes without padding, ':', seconds with at least two digits. Both parts come from
  // truncating division, so a negative input gives negative parts ("-1:-05").
  static std::string SecToTime(std::int32_t seconds);
  // The text inside a rich-text colour tag with the colour's RRGGBB in upper-case hex; each
  // channel is clamped to 0..1, scaled by 255 and rounded (halves to even); alpha is ignored.
  static std::string Color(std::string_view text, glm::vec4 color);
  // The localization service's translation in the current language, right-to-left scripts fixed
  // up with digit runs kept in reading order. A term without a translation comes back as is.
  static std::string Loc(std::string_view term);
  // Loc(term) in upper case (invariant rules: Latin, Greek and Cyrillic letters change).
  static std::string LocUpper(std::string_view term);
};

}  // namespace clackworks
