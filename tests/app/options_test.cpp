/*
 * Hands argument lists to ParseOptions and compares the options or the error line that come back.
 * Bad input is listed in tables, one row per mistake, and the error text is compared in full, so
 * rewording a message means changing its row here. The last test searches the help text for the
 * default data folder and the keys.
 */
#include <gtest/gtest.h>

#include "app/options.h"
#include "platform/packages/data_folder.h"

using clackworks::app::ParseOptions;
using clackworks::app::UsageText;

namespace {

TEST(OptionsTest, EveryFlagIsRead) {
  const auto parsed =
      ParseOptions({"--headless", "--seconds", "600", "--autoplay", "--screenshot", "shot.png", "--data-dir",
                    "/tmp/x", "--seed", "42", "--now", "1766580000"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_DOUBLE_EQ(parsed.options.seconds, 600);
  EXPECT_TRUE(parsed.options.autoplay);
  EXPECT_EQ(parsed.options.screenshot, "shot.png");
  EXPECT_EQ(parsed.options.dataDir, "/tmp/x");
  // Stops the test here if no seed was read, since the next line dereferences the optional.
  ASSERT_TRUE(parsed.options.seed.has_value());
  EXPECT_EQ(*parsed.options.seed, 42u);
  EXPECT_EQ(parsed.options.now, 1766580000);
}

TEST(OptionsTest, BadArgumentsGiveOneClearLine) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A flag at the end of the list and a flag followed by an empty string are different mistakes
  // with different messages: the first has no value, the second has one that is refused and
  // quoted.
  const Case cases[] = {
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "-3"}, "--seconds takes a number from 1/60 to 86400, not '-3'"},
      {{"--seconds", "ten"}, "--seconds takes a number from 1/60 to 86400, not 'ten'"},
      {{"--data-dir", ""}, "--data-dir takes a folder, not ''"},
      {{"--screenshot", ""}, "--screenshot takes a file name, not ''"},
      {{"--seed", "1.5"}, "--seed takes a whole number, not '1.5'"},
      {{"--now", "soon"}, "--now takes whole seconds since 1970 (UTC), not 'soon'"},
      {{"--now", "-60"}, "--now takes whole seconds since 1970 (UTC), not '-60'"},
      {{"--now", "1766580000.5"}, "--now takes whole seconds since 1970 (UTC), not '1766580000.5'"},
      {{"--fast"}, "unknown option '--fast' (see --help)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error);
}

// Only finite values from one frame to a day: each of these used to play no frame at all or a
// number of frames the program could not count.
TEST(OptionsTest, SecondsAreAtLeastOneFrameAndAtMostADay) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // The rows sit close to both limits. One frame is 1/60 = 0.016666..., so 0.0166 is refused and
  // 0.016667 passes; 86400 itself passes and 86400.01 does not. 1e300 and 1e-320 are finite
  // doubles, so a check for infinity and NaN alone would let them through.
  const Case cases[] = {{"1e300", false},    {"inf", false},     {"nan", false}, {"1e-320", false},
                        {"5e-9", false},     {"0", false},       {"-0", false},  {"0.0166", false},
                        {"86400.01", false}, {"0.016667", true}, {"0.5", true},  {"86400", true}};
  for (const Case& c : cases) {
    // The rows share the same expectations, so this names the one that failed.
    SCOPED_TRACE(c.text);
    const auto parsed = ParseOptions({"--seconds", c.text});
    EXPECT_EQ(parsed.error.empty(), c.accepted) << parsed.error;
    if (!c.accepted) {
      EXPECT_EQ(parsed.options.seconds, 0);  // a refused value is not kept
    }
  }
}

TEST(OptionsTest, HelpNamesTheKeysAndTheDefaultDataFolder) {
  const std::string help = UsageText();
  EXPECT_NE(help.find("(default: " + platform::DefaultDataFolder().string() + ")"), std::string::npos);
  // Searching for a line break, two spaces, the key and a space finds only a key that starts its
  // own indented line, not a mention inside a sentence.
  for (const char* key : {"Esc", "F1", "F2"})
    EXPECT_NE(help.find(std::string("\n  ") + key + " "), std::string::npos) << key;
}

}  // namespace
