#pragma once
// QuadBatch: textured and procedural quads gathered into few draw calls — canvas images,
// shape images, text glyphs, sprites and particles. A batch breaks only when the texture
// changes (shape quads take whatever texture is bound). The fragment shader knows five kinds:
//   Textured    texture x colour (a white texture when there is no sprite)
//   Text        a signed-distance glyph: coverage with an edge one screen pixel wide
//   Shape       a rounded rectangle, circle or ring from its signed distance, anti-aliased
//   RadialFill  a textured quad cut to a pie of the fill amount
//   Disc        a soft round dot (particles)
//   TextOutline a glyph's four outline copies in one quad (see MakeOutlineQuad)
// Colours are sRGB with straight alpha; into the HDR scene they are converted to linear.
// Output is premultiplied (blend ONE, ONE_MINUS_SRC_ALPHA).
#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include "platform/render/opengl/gl_api.h"

#include "platform/render/opengl/gl_program.h"
#include "platform/render/opengl/render_stats.h"

namespace platform::gl {

enum class QuadKind { Textured = 0, Text = 1, Shape = 2, RadialFill = 3, Disc = 4, TextOutline = 5 };

struct QuadVertex {
  glm::vec3 position{0};
  glm::vec2 uv{0};
  glm::vec4 color{1};
  // Shapes, fills, discs: the point relative to the quad's centre and half the quad's size in
  // the same units. TextOutline: the glyph's atlas place, its lowest and highest uv.
  glm::vec2 local{0};
  glm::vec2 half{0};
  // x kind; Shape: y shape, z radius, w thickness; RadialFill: y origin, z clockwise, w amount;
  // TextOutline: yz the copies' offsets in uv
  glm::vec4 params{0};
};

// Four corners in the order bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<QuadVertex, 4>;

// A quad over `corners` (same order) with uv from `uvMin` (top-left) to `uvMax`, in `color`.
Quad MakeQuad(const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
              QuadKind kind, glm::vec2 half = glm::vec2(0), glm::vec4 params = glm::vec4(0));

// The four copies of a glyph that outline it, `offset` out to either side on each axis, as one
// quad over `corners` (the glyph's own corners widened by the offset, same order). `uvMin` ..
// `uvMax` is the glyph's place in the atlas and `uvOffset` the offset in uv: each copy reads the
// atlas there, shifted by its offset, and the four blend as if drawn one after another.
Quad MakeOutlineQuad(const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                     glm::vec2 uvOffset, glm::vec4 color);

class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  // Quads added from here on are drawn through `viewProjection`; `linearOutput` for the scene.
  // Draw calls are counted into `stats`.
  void Begin(const glm::mat4& viewProjection, bool linearOutput, RenderStats& stats);
  // `texture` 0: the quad samples nothing (shapes, discs).
  void Add(const Quad& quad, GLuint texture);
  // Many quads of one texture, copied as a block.
  void Add(std::span<const Quad> quads, GLuint texture);
  // Draws what is pending (Add does when the texture changes).
  void Flush();

  GLuint WhiteTexture() const { return white_; }

 private:
  void EnsureIndices(std::size_t quads);

  GlProgram program_;
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0, white_ = 0;
  std::size_t indexQuads_ = 0;
  std::vector<QuadVertex> pending_;
  GLuint texture_ = 0;
  glm::mat4 viewProjection_{1};
  bool linear_ = false;
  RenderStats* stats_ = nullptr;
};

}  // namespace platform::gl
