#pragma once
// Localization: translations of terms, per language, and the current language.
//
// Translate(term) gives the term's translation in the current language, or the term itself when
// that language has no translation for it. Languages marked right-to-left get their translations
// fixed up for a left-to-right text renderer: each line's code points are reversed, while runs of
// digits (with '.', ',' or ':' between digits) keep their reading order unless asked otherwise.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct TranslateOptions {
  bool fixRightToLeft = true;
  bool keepNumbersLeftToRight = true;
};

class Localization {
 public:
  static constexpr const char* kDefaultLanguage = "en";

  // Adds the language, or changes its direction when it is already there.
  void AddLanguage(const std::string& language, bool rightToLeft = false);
  bool HasLanguage(std::string_view language) const;
  bool IsRightToLeft(std::string_view language) const;

  // Adds or replaces one translation; an unknown language is added as left-to-right.
  void AddTerm(const std::string& language, const std::string& term, std::string translation);
  // Adds every entry of `table`, a JSON object of term -> translation string. Entries that are
  // not strings are skipped; a table that is not an object adds nothing. Both warn.
  bool LoadTable(const std::string& language, const nlohmann::json& table);

  const std::string& CurrentLanguage() const { return current_; }
  // Any name is accepted; a language without terms shows every term as itself.
  void SetCurrentLanguage(std::string language) { current_ = std::move(language); }

  bool HasTranslation(std::string_view term) const { return Find(term) != nullptr; }
  std::string Translate(std::string_view term, const TranslateOptions& options = {}) const;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Language {
    bool rightToLeft = false;
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> terms;
  };

  const Language* FindLanguage(std::string_view language) const;
  const std::string* Find(std::string_view term) const;

  std::map<std::string, Language, std::less<>> languages_;
  std::string current_ = kDefaultLanguage;
};

// Reverses the code points of each line of UTF-8 `text` (lines stay in order). With
// `keepNumbers`, digit runs such as "1,250" or "12:30" are kept as they read.
std::string FixRightToLeft(std::string_view text, bool keepNumbers = true);

}  // namespace platform
