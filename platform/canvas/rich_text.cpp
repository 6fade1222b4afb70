/*
 * Splits tagged text into coloured runs in one pass from left to right. ParseRichText stops at
 * each '<', keeps a stack of the open colours and hands the literal text between accepted tags to
 * RunBuilder, which drops empty pieces and merges neighbours. Tag values go through ParseTagColor
 * to the hex or the name parser, and an empty result from either leaves the tag in the text.
 * StripRichText joins the runs of the same parse, so both agree on what counts as a tag.
 */
#include "platform/canvas/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// `at` must not exceed text.size(), or the unsigned subtraction wraps. Only the text is lowered,
// so `prefix` has to be lower case already.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<glm::vec4> ParseHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Starting from ones leaves alpha at 1 when only six digits are given.
  glm::vec4 color(1.0f);
  for (std::size_t channel = 0; channel * 2 < digits.size(); ++channel) {
    const int high = HexDigit(digits[channel * 2]), low = HexDigit(digits[channel * 2 + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return color;
}

std::optional<glm::vec4> ParseName(std::string_view name) {
  static const std::array<std::pair<std::string_view, glm::vec4>, 10> kNames{{
      {"black", {0, 0, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"green", {0, 1, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"orange", {1, 0.5f, 0, 1}},
      {"purple", {0.627f, 0.125f, 0.941f, 1}},
      {"red", {1, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
  }};
  for (const auto& [known, color] : kNames) {
    // Equal lengths turn the prefix test into a whole-word match, so "reddish" is not taken for
    // "red".
    if (known.size() != name.size()) continue;
    if (StartsWithNoCase(name, 0, known)) return color;
  }
  return std::nullopt;
}

class RunBuilder {
 public:
  void Add(std::string_view text, glm::vec4 color) {
    if (text.empty()) return;
    if (!runs_.empty() && runs_.back().color == color) runs_.back().text.append(text);
    else runs_.push_back({std::string(text), color});
  }
  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  std::vector<TextRun> runs_;
};

}  // namespace

std::optional<glm::vec4> ParseTagColor(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
  return ParseName(value);
}

std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColor) {
  RunBuilder runs;
  std::vector<glm::vec4> open;  // colours of the tags open, innermost last
  const auto current = [&] { return open.empty() ? baseColor : open.back(); };
  std::size_t literalStart = 0;
  // Has to run before the stack changes, because the pending text belongs to the colour still on
  // top.
  const auto flush = [&](std::size_t end) {
    runs.Add(text.substr(literalStart, end - literalStart), current());
  };

  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (StartsWithNoCase(text, at, kClose) && !open.empty()) {
      flush(at);
      open.pop_back();
      literalStart = at + kClose.size();
      // The loop searches from at + 1, so stepping back one lets it find a tag that follows
      // directly.
      at = literalStart - 1;
      continue;
    }
    if (!StartsWithNoCase(text, at, kOpen)) continue;
    const std::size_t valueStart = at + kOpen.size();
    const std::size_t end = text.find('>', valueStart);
    // With no '>' left, neither an opening nor a closing tag can be completed further on.
    if (end == std::string_view::npos) break;
    const std::optional<glm::vec4> color = ParseTagColor(text.substr(valueStart, end - valueStart));
    // literalStart stays put, so the refused tag goes out with the next flush. The search resumes
    // just after this '<': in "<color=<color=red>x" the second tag still counts.
    if (!color) continue;
    flush(at);
    // Alpha is scaled by the base colour, not by the enclosing tag, so nesting does not compound
    // the fade.
    open.push_back({color->r, color->g, color->b, color->a * baseColor.a});
    literalStart = end + 1;
    at = end;
  }
  flush(text.size());
  return runs.Take();
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(text, glm::vec4(1))) plain += run.text;
  return plain;
}

}  // namespace platform
