#pragma once
// FontAtlas: a TrueType font (stb_truetype) whose glyphs are baked on first use as signed
// distance fields into one single-channel atlas image. A distance field stays crisp from small
// labels to headline sizes, so one atlas serves every font size; the text shader turns the
// distance into coverage with an edge one screen pixel wide. CPU only: the text pass uploads
// the image when it changed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

struct stbtt_fontinfo;

namespace platform::gl {

struct GlyphInfo {
  glm::vec2 uvMin{0}, uvMax{0};  // in the atlas (v grows downward, as the image rows)
  glm::vec2 offset{0};           // lower-left of the quad from the pen, base pixels, y up
  glm::vec2 size{0};             // quad size, base pixels (0 for blanks)
  float advance = 0;             // base pixels
};

class FontAtlas {
 public:
  static constexpr float kBasePixels = 44;  // em-box height glyphs are baked at
  static constexpr int kPadding = 6;        // distance field reach, atlas pixels
  static constexpr int kAtlasSize = 1024;

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Loads a TrueType file; false (and a font that draws nothing) when it cannot be read.
  bool Load(const std::filesystem::path& file);
  bool Loaded() const { return !data_.empty(); }

  // The glyph for a code point, baked now if it is new; a code point the font lacks shows the
  // font's missing glyph.
  const GlyphInfo& Glyph(char32_t codepoint);
  float Kerning(char32_t left, char32_t right) const;  // base pixels
  float Ascent() const { return ascent_; }             // base pixels above the baseline
  float Descent() const { return descent_; }           // base pixels below it (negative)
  float LineGap() const { return lineGap_; }
  // Base pixels from the highest ascent to the lowest descent: the "font size" of a line.
  float LineHeight() const { return ascent_ - descent_; }

  // The atlas image, kAtlasSize squared, one byte a pixel, rows from the top.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Bumped whenever glyphs are added or the atlas starts over (when it is full).
  std::uint64_t Version() const { return version_; }

 private:
  bool Place(int width, int height, glm::ivec2& at);
  void StartOver();

  std::vector<std::uint8_t> data_;  // the font file
  std::unique_ptr<stbtt_fontinfo> info_;
  float scale_ = 1, ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<char32_t, GlyphInfo> glyphs_;
  std::vector<std::uint8_t> pixels_;
  glm::ivec2 cursor_{1, 1};
  int rowHeight_ = 0;
  std::uint64_t version_ = 0;
};

// Decodes one UTF-8 code point at `i` and moves past it; a broken sequence reads as U+FFFD.
char32_t NextCodepoint(const std::string& text, std::size_t& i);

}  // namespace platform::gl
