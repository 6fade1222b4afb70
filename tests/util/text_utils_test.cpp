#include "util/text_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/packages/localization.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

struct ParseCase {
  std::int64_t n;
  const char* expected;
};

TEST(TextUtilsParse, ShortensWithSinglePrecisionQuotientsAndOneDecimal) {
  const ParseCase cases[] = {
      {999, "999"},
      {1000, "1.0K"},
      {1050, "1.1K"},   // 1.05f is 1.04999995: taken to 7 digits first, it rounds up
      {1150, "1.2K"},   // 1.15f is 1.14999998
      {2250, "2.3K"},   // an exact half goes away from zero
      {9950, "10.0K"},  // carry into the integer part
      {999949, "999.9K"},
      {999999, "1000.0K"},  // no carry into the next suffix
      {1000000, "1.0M"},
      {999999999, "1000.0M"},  // the float of n is already 1e9
      {123456789012, "123.5B"},
      {999999999999, "1000.0B"},
      {1000000000000, "1.0T"},  // 1e12 as a float is 999999995904, and so is the float of n
      {std::numeric_limits<std::int64_t>::max() - 1, "9223372.0T"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {0, "0"},
      {-5000, "-5000"},  // every negative value is written plainly
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(TextUtils::Parse(c.n), c.expected) << "n = " << c.n;
}

TEST(TextUtilsComma, GroupsThousandsWithCommas) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-999, "-999"},
      {-1234, "-1,234"},
      {-100000, "-100,000"},
      {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& [n, expected] : cases) EXPECT_EQ(TextUtils::Comma(n), expected) << "n = " << n;
}

TEST(TextUtilsSecToTime, TruncatesBothPartsAndPadsSecondsAfterTheSign) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0:00"},   {59, "0:59"},    {65, "1:05"},   {3600, "60:00"},
      {-5, "0:-05"}, {-65, "-1:-05"}, {-60, "-1:00"}, {INT_MIN, "-35791394:-08"},
  };
  for (const auto& [s, expected] : cases) EXPECT_EQ(TextUtils::SecToTime(s), expected) << "s = " << s;
}

TEST(TextUtilsColor, WrapsTextInAnUpperCaseRgbTagIgnoringAlpha) {
  EXPECT_EQ(TextUtils::Color("Buy", {1, 0, 0, 0.2f}), "<color=#FF0000>Buy</color>");
  // 171 = 0xAB; 127.5 rounds to the even 128; out-of-range channels clamp; NaN reads 0.
  EXPECT_EQ(TextUtils::Color("x", {171.0f / 255.0f, 0.5f, 1.7f, 1}), "<color=#AB80FF>x</color>");
  EXPECT_EQ(TextUtils::Color("", {-0.3f, 0.25f, std::numeric_limits<float>::quiet_NaN(), 1}),
            "<color=#004000></color>");
}

class TextUtilsLoc : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  platform::Localization& loc = world.Get<platform::Localization>();
};

TEST_F(TextUtilsLoc, TranslatesThroughTheCurrentWorldsLocalization) {
  loc.AddTerm("en", "Buy", "Buy now");
  loc.AddTerm("fr", "Buy", "Réglages et façade");
  EXPECT_EQ(TextUtils::Loc("Buy"), "Buy now");
  EXPECT_EQ(TextUtils::Loc("Missing"), "Missing");
  loc.SetCurrentLanguage("fr");
  EXPECT_EQ(TextUtils::Loc("Buy"), "Réglages et façade");
  EXPECT_EQ(TextUtils::LocUpper("Buy"), "RÉGLAGES ET FAÇADE");
  EXPECT_EQ(TextUtils::LocUpper("missing term"), "MISSING TERM");  // the term itself, upper-cased
}

TEST_F(TextUtilsLoc, RightToLeftIsFixedUpWithDigitRunsKept) {
  loc.AddLanguage("he", /*rightToLeft=*/true);
  loc.AddTerm("he", "Price", "מחיר 1,250");
  loc.SetCurrentLanguage("he");
  EXPECT_EQ(TextUtils::Loc("Price"), "1,250 ריחמ");
}

TEST(TextUtilsLocUpper, UpperCasesLatinGreekAndCyrillicOnly) {
  testing_support::HeadlessWorld world;
  platform::Localization& loc = world.Get<platform::Localization>();
  const std::pair<const char*, const char*> cases[] = {
      {"straße", "STRAßE"},  // no special casing: one code point stays one
      {"ÿ ıł ž", "Ÿ IŁ Ž"},  // Latin-1 and Latin Extended-A
      {"ςσά ώ", "ΣΣΆ Ώ"},    // final sigma, accented vowels
      {"привет ёж", "ПРИВЕТ ЁЖ"}, {"日本 123 ﬁ", "日本 123 ﬁ"},  // other scripts and signs unchanged
  };
  for (const auto& [text, expected] : cases) {
    loc.AddTerm("en", "t", text);
    EXPECT_EQ(TextUtils::LocUpper("t"), expected) << text;
  }
  loc.AddTerm("en", "bad",
              "a\xFF"
              "b\xC3");  // bytes that are not UTF-8 are copied
  EXPECT_EQ(TextUtils::LocUpper("bad"),
            "A\xFF"
            "B\xC3");
}

}  // namespace
}  // namespace clackworks
