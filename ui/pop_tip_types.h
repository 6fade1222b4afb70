#pragma once
// The kinds of pop tip and what a tip carries. A Level tip's payload has a `level`, a PureText
// tip's a `text`; a member the tip lacks is simply absent.
#include <cstdint>
#include <optional>
#include <string>

namespace clackworks {

enum class PopTipType : std::int32_t { None = 0, PureText = 1, Level = 2 };

struct PopTipPayload {
  std::optional<std::int32_t> level;
  std::optional<std::string> text;

  static PopTipPayload Level(std::int32_t level) { return {level, std::nullopt}; }
  static PopTipPayload Text(std::string text) { return {std::nullopt, std::move(text)}; }
};

}  // namespace clackworks
