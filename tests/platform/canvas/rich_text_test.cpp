/*
 * Checks that colour tags split a string into coloured runs, and that a text label derives its
 * runs and plain text from its current text, colour and rich-text flag. A tag's alpha is
 * multiplied by the base alpha, so fading the base fades tagged words as well.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/rich_text.h"
#include "platform/canvas/text_label.h"
#include "tests/support/headless_world.h"

using namespace platform;

namespace {

// The alpha is below 1, so a tag that replaced it instead of scaling it would fail the cases.
const glm::vec4 kBase{0.2f, 0.4f, 0.6f, 0.5f};
const glm::vec4 kOrange{1, 128 / 255.0f, 0, 0.5f};  // #FF8000 at the base alpha

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  // A closing tag returns to the enclosing colour, and an unclosed colour lasts to the end. Text
  // that isn't a well-formed tag with a known colour stays literal, and empty text gives no runs.
  // For #FF000080 the alpha is 128 / 255 * 0.5, about 0.251.
  const Case cases[] = {
      {"plain", {{"plain", kBase}}},
      {"", {}},
      // As the text helpers write it.
      {"Buy <color=#FF8000>$120</color> now", {{"Buy ", kBase}, {"$120", kOrange}, {" now", kBase}}},
      {"<color=#ff8000>lower</color>", {{"lower", kOrange}}},
      {"<color=\"#FF8000\">quoted</color>", {{"quoted", kOrange}}},
      {"<color=#FF000080>half</color>", {{"half", {1, 0, 0, (128 / 255.0f) * 0.5f}}}},
      {"<color=red>r</color><color=RED>R</color>", {{"rR", {1, 0, 0, 0.5f}}}},  // equal neighbours merge
      {"a<color=red>b<color=#0000FF>c</color>d</color>e",
       {{"a", kBase}, {"b", {1, 0, 0, 0.5f}}, {"c", {0, 0, 1, 0.5f}}, {"d", {1, 0, 0, 0.5f}}, {"e", kBase}}},
      {"<color=#FF8000>open to the end", {{"open to the end", kOrange}}},
      {"stray</color> close", {{"stray</color> close", kBase}}},
      {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad</color>", kBase}}},
      {"<color=chartreuse>x", {{"<color=chartreuse>x", kBase}}},
      {"<b>bold</b> 1 < 2", {{"<b>bold</b> 1 < 2", kBase}}},
      {"<color=#FF8000", {{"<color=#FF8000", kBase}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.text;
  EXPECT_EQ(StripRichText("a<color=red>b</color>c"), "abc");
}

TEST(TextLabelTest, RunsFollowTheTextColourAndRichTextFlag) {
  testing_support::HeadlessWorld world;
  auto* label = world.Create("label")->AddComponent<TextLabel>();
  label->SetText("x <color=#FF8000>y</color>");
  label->SetColor({1, 1, 1, 1});
  ASSERT_EQ(label->Runs().size(), 2u);
  EXPECT_FLOAT_EQ(label->Runs()[1].color.a, 1.0f);

  label->SetColor({1, 1, 1, 0.25f});  // a fade reaches the coloured words too
  EXPECT_FLOAT_EQ(label->Runs()[1].color.a, 0.25f);
  EXPECT_EQ(label->PlainText(), "x y");

  // The tags now count as ordinary characters, so one run holds the whole string.
  label->richText = false;
  ASSERT_EQ(label->Runs().size(), 1u);
  EXPECT_EQ(label->PlainText(), "x <color=#FF8000>y</color>");
}

}  // namespace
