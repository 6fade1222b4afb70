/*
 * Stores terms per language and looks them up in the current one, reversing the result for
 * right-to-left languages. The reversal splits text into lines, each line into units of one code
 * point or one whole number, and joins the units from last to first. Stored translations stay in
 * their original order, since the reversal works on a copy at each Translate call.
 */
#include "platform/packages/localization.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace platform {
namespace {

// Length of the UTF-8 sequence starting at text[i]; a stray or cut byte counts as one.
std::size_t CodePointLength(std::string_view text, std::size_t i) {
  // The high bits of the first byte give the length: 0xD7 shifted right by 5 is 0x6, so two bytes
  // are expected.
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 1;
  // A sequence cut off by the end of the text is taken byte by byte, so no read goes past the end.
  if (i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberSeparator(char c) { return c == '.' || c == ',' || c == ':'; }

// Splits one line into units to reverse: code points, or whole numbers when kept.
std::vector<std::string_view> Units(std::string_view line, bool keepNumbers) {
  std::vector<std::string_view> units;
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t end = i + CodePointLength(line, i);
    if (keepNumbers && IsDigit(line[i])) {
      // A separator joins the number only when a digit follows: "12:30," gives the units "12:30"
      // and ",".
      while (end < line.size() && (IsDigit(line[end]) || (IsNumberSeparator(line[end]) &&
                                                          end + 1 < line.size() && IsDigit(line[end + 1])))) {
        ++end;
      }
    }
    units.push_back(line.substr(i, end - i));
    i = end;
  }
  return units;
}

// With numbers kept, "ab 12" has the units "a", "b", " " and "12" and comes out as "12 ba";
// without, it comes out as "21 ba".
void AppendReversedLine(std::string& out, std::string_view line, bool keepNumbers) {
  const std::vector<std::string_view> units = Units(line, keepNumbers);
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) out += *unit;
}

}  // namespace

std::string FixRightToLeft(std::string_view text, bool keepNumbers) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = text.find('\n', start);
    // On the last line `newline` is npos, and substr cuts the oversized count to what remains.
    // Empty text passes through once as an empty line.
    AppendReversedLine(out, text.substr(start, newline - start), keepNumbers);
    if (newline == std::string_view::npos) break;
    out += '\n';
    start = newline + 1;
  }
  return out;
}

void Localization::AddLanguage(const std::string& language, bool rightToLeft) {
  // Sets just the direction, so terms loaded earlier stay.
  languages_[language].rightToLeft = rightToLeft;
}

bool Localization::HasLanguage(std::string_view language) const { return FindLanguage(language) != nullptr; }

bool Localization::IsRightToLeft(std::string_view language) const {
  const Language* found = FindLanguage(language);
  return found && found->rightToLeft;
}

void Localization::AddTerm(const std::string& language, const std::string& term, std::string translation) {
  languages_[language].terms[term] = std::move(translation);
}

// The language entry is made by the first string entry, so an empty object returns true without
// adding the language.
bool Localization::LoadTable(const std::string& language, const nlohmann::json& table) {
  if (!table.is_object()) {
    Log::Warning("localization: the table for \"" + language + "\" is not a JSON object; nothing added");
    return false;
  }
  int skipped = 0;
  for (const auto& [term, translation] : table.items()) {
    if (translation.is_string()) {
      AddTerm(language, term, translation.get<std::string>());
    } else {
      ++skipped;
    }
  }
  // Skipped entries are counted, so a bad table gives one warning and not one per entry.
  if (skipped > 0) {
    Log::Warning("localization: " + std::to_string(skipped) + " entries of the table for \"" + language +
                 "\" are not strings; skipped");
  }
  return true;
}

const Localization::Language* Localization::FindLanguage(std::string_view language) const {
  auto found = languages_.find(language);
  return found == languages_.end() ? nullptr : &found->second;
}

// Null covers both an unknown current language and an unknown term. Otherwise the pointer leads
// into the stored table, not to a copy.
const std::string* Localization::Find(std::string_view term) const {
  const Language* language = FindLanguage(current_);
  if (!language) return nullptr;
  auto found = language->terms.find(term);
  return found == language->terms.end() ? nullptr : &found->second;
}

std::string Localization::Translate(std::string_view term, const TranslateOptions& options) const {
  const std::string* translation = Find(term);
  // The fallback term is returned as it is, without reversal, even in a right-to-left language.
  if (!translation) return std::string(term);
  if (options.fixRightToLeft && IsRightToLeft(current_)) {
    return FixRightToLeft(*translation, options.keepNumbersLeftToRight);
  }
  return *translation;
}

}  // namespace platform
