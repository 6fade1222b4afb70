/*
 * Checks the placing of text as numbers, without drawing: rich text is parsed into runs,
 * gl::LayoutText turns them into glyph quads and bounds, and the tests compare these with the box
 * or the origin. One font atlas is loaded for the whole suite and shared by its tests, which are
 * skipped if the font can't be loaded. The last test stands apart from that fixture and uses an
 * atlas of its own that fails to load.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/opengl/text_drawer.h"
#include "platform/render/opengl/text_layout.h"

using namespace platform;

namespace opengl_test {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    font_ = std::make_unique<gl::FontAtlas>();
    font_->Load(gl::kBoldFontPath);
  }
  static void TearDownTestSuite() { font_.reset(); }
  void SetUp() override {
    // Skipping in SetUp keeps the test's body from running, so the tests may use the atlas without
    // checking it again.
    if (!font_->Loaded()) GTEST_SKIP() << "the DejaVu font is not installed";
  }
  gl::TextBlock Layout(const std::string& text, Alignment alignment, std::optional<Rect> box,
                       float size = 40) {
    return gl::LayoutText(*font_, ParseRichText(text, {1, 1, 1, 1}), size, alignment, box);
  }
  static Rect GlyphExtent(const gl::TextBlock& block) {
    // The limits start reversed, so the first glyph sets both. Without glyphs they stay reversed,
    // so callers need text that draws something.
    glm::vec2 min(1e9f), max(-1e9f);
    for (const gl::GlyphQuad& g : block.glyphs) {
      min = glm::min(min, g.min);
      max = glm::max(max, g.max);
    }
    return Rect::FromMinMax(min, max);
  }

  static inline std::unique_ptr<gl::FontAtlas> font_;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
  const Rect box{{-200, -50}, {400, 100}};
  struct Case {
    Alignment alignment;
    glm::vec2 boundsAnchor;  // the point of the block's bounds that meets the box's same point
  };
  for (const Case& c : {Case{Alignment::UpperLeft, {0, 1}}, Case{Alignment::MiddleCenter, {0.5f, 0.5f}},
                        Case{Alignment::LowerRight, {1, 0}}}) {
    const gl::TextBlock block = Layout("Money 123", c.alignment, box);
    ASSERT_EQ(block.glyphs.size(), 8u);  // the space draws nothing
    // The anchor is a fraction of the size, with y upwards: for UpperLeft, {0, 1}, the box's point
    // is (-200, -50 + 100) = (-200, 50).
    const glm::vec2 blockPoint = block.bounds.position + block.bounds.size * c.boundsAnchor;
    const glm::vec2 boxPoint = box.position + box.size * c.boundsAnchor;
    EXPECT_NEAR(blockPoint.x, boxPoint.x, 0.01f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(blockPoint.y, boxPoint.y, 0.01f) << static_cast<int>(c.alignment);
    // A single line is as high as the requested size, so the size means the line height, not the
    // height of the letters.
    EXPECT_NEAR(block.bounds.size.y, 40, 0.01f);
  }
}

TEST_F(TextLayoutTest, WorldTextWithoutABoxIsCentredOnItsOrigin) {
  const gl::TextBlock block = Layout("Clack", Alignment::MiddleCenter, std::nullopt, 1.0f);
  EXPECT_NEAR(block.bounds.Center().x, 0, 1e-4f);
  EXPECT_NEAR(block.bounds.Center().y, 0, 1e-4f);
  const Rect ink = GlyphExtent(block);
  EXPECT_LT(ink.size.y, 1.0f);  // capitals and lower case fit inside the line height
  EXPECT_GT(ink.size.y, 0.5f);
}

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesInsideTheBoxAndNewlinesBreak) {
  const Rect box{{0, 0}, {300, 400}};
  const gl::TextBlock wrapped = Layout("tap the row to speed it up for a while", Alignment::UpperLeft, box);
  EXPECT_GT(wrapped.lineCount, 1);
  const Rect ink = GlyphExtent(wrapped);
  // Scales the atlas padding to a line height of 40 and adds one unit of slack.
  const float padding =
      gl::FontAtlas::kPadding * 40 / font_->LineHeight() + 1;  // glyph quads carry the field's reach
  EXPECT_GE(ink.Min().x, box.Min().x - padding);
  EXPECT_LE(ink.Max().x, box.Max().x + padding);

  const gl::TextBlock lines = Layout("top\nbottom", Alignment::UpperLeft, std::nullopt);
  EXPECT_EQ(lines.lineCount, 2);
  // With y upwards, the second line is lower only if the top of its last glyph is below the bottom
  // of the first line's first glyph.
  EXPECT_LT(lines.glyphs.back().max.y, lines.glyphs.front().min.y);  // "m" below "t"
}

TEST_F(TextLayoutTest, GlyphsTakeTheColourOfTheirRun) {
  const gl::TextBlock block = Layout("a<color=#FF0000>b</color>c", Alignment::MiddleCenter, std::nullopt);
  // The tags themselves leave no glyphs, and the closing tag brings back the base white.
  ASSERT_EQ(block.glyphs.size(), 3u);
  EXPECT_EQ(block.glyphs[0].color, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(block.glyphs[1].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(block.glyphs[2].color, glm::vec4(1, 1, 1, 1));
}

TEST_F(TextLayoutTest, Utf8DecodesAndBrokenBytesBecomeReplacementCharacters) {
  const std::string text = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3";  // é € 😀, then a cut sequence
  std::vector<char32_t> decoded;
  // NextCodepoint moves i forward itself; the loop has no step of its own and ends only because
  // each call consumes at least one byte, even a broken one.
  for (std::size_t i = 0; i < text.size();) decoded.push_back(gl::NextCodepoint(text, i));
  EXPECT_EQ(decoded, (std::vector<char32_t>{0xE9, 0x20AC, 0x1F600, 0xFFFD}));
  // Five bytes but three characters, so the layout must count code points and not bytes.
  EXPECT_EQ(Layout("\xC3\xA9t\xC3\xA9", Alignment::MiddleCenter, std::nullopt).glyphs.size(), 3u);
}

TEST(FontAtlasTest, AMissingFontWarnsOnceAndDrawsNothing) {
  // The capture must exist before Load, or the warning would be missed.
  ScopedLogCapture log;
  gl::FontAtlas font;
  EXPECT_FALSE(font.Load("/no/such/font.ttf"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(gl::LayoutText(font, {{"text", {1, 1, 1, 1}}}, 20, Alignment::MiddleCenter, std::nullopt)
                  .glyphs.empty());
}

}  // namespace
}  // namespace opengl_test
