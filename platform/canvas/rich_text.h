#pragma once
// Rich text: a text with colour tags, split into runs of one colour. Understood tags:
//   <color=#RRGGBB> ... </color>      (what the text helpers write)
//   <color=#RRGGBBAA> ... </color>
//   <color=name> ... </color>         black, blue, green, grey, orange, purple, red, white, yellow
// Values may be quoted and tags nest. Inside a tag the text takes the tag's red, green and blue;
// its alpha is the tag's alpha times the base colour's alpha, so fading a label fades its
// coloured words too. Anything that is not a well-formed tag stays in the text as written
// (a closing tag with no tag open included); a tag left open lasts to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct TextRun {
  std::string text;
  glm::vec4 color{1.0f};

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Runs in order, no empty ones, neighbours of equal colour merged.
std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColor);
// The text with the tags taken out.
std::string StripRichText(std::string_view text);
// A tag value: "#RRGGBB", "#RRGGBBAA" or a colour name, optionally in double quotes.
std::optional<glm::vec4> ParseTagColor(std::string_view value);

}  // namespace platform
