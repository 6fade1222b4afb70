#include "platform/packages/localization.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

TEST(Localization, TranslatesInTheCurrentLanguageOrGivesTheTermBack) {
  Localization loc;
  loc.AddTerm("en", "Options", "Options");
  loc.AddTerm("fr", "Options", "Réglages");
  loc.AddTerm("fr", "Buy", "Acheter");

  EXPECT_EQ(loc.CurrentLanguage(), "en");
  EXPECT_EQ(loc.Translate("Options"), "Options");
  EXPECT_EQ(loc.Translate("Buy"), "Buy");  // missing in English
  EXPECT_FALSE(loc.HasTranslation("Buy"));

  loc.SetCurrentLanguage("fr");
  EXPECT_EQ(loc.Translate("Buy"), "Acheter");
  EXPECT_TRUE(loc.HasTranslation("Buy"));
  loc.AddTerm("fr", "Buy", "Payer");  // replaced
  EXPECT_EQ(loc.Translate("Buy"), "Payer");

  loc.SetCurrentLanguage("xx");  // no such language: every term as itself
  EXPECT_EQ(loc.Translate("Buy"), "Buy");
  EXPECT_EQ(loc.Translate(""), "");
}

TEST(Localization, RightToLeftTranslationsAreFixedUpForDisplay) {
  Localization loc;
  loc.AddLanguage("he", /*rightToLeft=*/true);
  loc.AddTerm("he", "Hello", "שלום");
  loc.AddTerm("he", "Price", "מחיר 1,250$");
  loc.AddTerm("en", "Price", "Price 1,250$");
  loc.SetCurrentLanguage("he");

  EXPECT_EQ(loc.Translate("Hello"), "םולש");
  EXPECT_EQ(loc.Translate("Price"), "$1,250 ריחמ");  // the number keeps its reading order
  EXPECT_EQ(loc.Translate("Price", {.keepNumbersLeftToRight = false}), "$052,1 ריחמ");
  EXPECT_EQ(loc.Translate("Price", {.fixRightToLeft = false}), "מחיר 1,250$");
  EXPECT_EQ(loc.Translate("Missing term"), "Missing term");  // the term itself is not reversed

  loc.SetCurrentLanguage("en");
  EXPECT_EQ(loc.Translate("Price"), "Price 1,250$");
}

TEST(Localization, FixRightToLeftCases) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"abc", "cba"},
      {"ab\ncd", "ba\ndc"},        // each line on its own, lines in order
      {"12:30 3.5", "3.5 12:30"},  // separators between digits belong to the number
      {"1, 2.", ".2 ,1"},          // ... but not after its last digit
      {"é€😀", "😀€é"},              // 2-, 3- and 4-byte code points stay whole
      {"a\xff"
       "b",
       "b\xff"
       "a"},  // a stray byte counts as one unit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(FixRightToLeft(c.in), c.out);
  }
}

TEST(Localization, LoadsATableAndWarnsAboutBadEntries) {
  Localization loc;
  ScopedLogCapture log;
  EXPECT_TRUE(loc.LoadTable("de", nlohmann::json{{"Buy", "Kaufen"}, {"Count", 3}}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_FALSE(loc.LoadTable("de", nlohmann::json::array({"Buy"})));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  loc.SetCurrentLanguage("de");
  EXPECT_EQ(loc.Translate("Buy"), "Kaufen");
  EXPECT_EQ(loc.Translate("Count"), "Count");
  EXPECT_TRUE(loc.HasLanguage("de"));
  EXPECT_FALSE(loc.IsRightToLeft("de"));
}

}  // namespace
}  // namespace platform
