#pragma once
// Floating-point text with std::to_chars and std::from_chars where the standard library has
// them for floating point, and the C library where it does not (the browser build's libc++).
// Both ways give the same text: the conversions are exact and round to nearest.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <version>

namespace platform {

// `value` as "d.ddde+XX" with `precision` digits after the point, written from `first`; returns
// the end of the text (`first` when it does not fit before `last`).
inline char* FormatScientific(char* first, char* last, float value, int precision) {
#if defined(__cpp_lib_to_chars)
  const std::to_chars_result result =
      std::to_chars(first, last, value, std::chars_format::scientific, precision);
  return result.ec == std::errc() ? result.ptr : first;
#else
  const int length = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision,
                                   static_cast<double>(value));
  return length >= 0 && length < last - first ? first + length : first;
#endif
}

// The whole of `text` as a decimal number, in std::from_chars's form: an optional '-', no
// leading space or '+', no hexadecimal. False when `text` is anything else.
inline bool ParseDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
#else
  // strtod also takes leading space, '+' and hexadecimal: only a digit, a point or the start of
  // "inf" or "nan" may come first.
  const std::string_view number = text.starts_with('-') ? text.substr(1) : text;
  if (number.empty() || number.starts_with("0x") || number.starts_with("0X") ||
      std::string_view("0123456789.iInN").find(number.front()) == std::string_view::npos)
    return false;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
#endif
}

}  // namespace platform
