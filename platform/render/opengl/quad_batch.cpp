/*
 * Collects quads on the CPU as four vertices each and draws them with one shader program, one
 * indexed draw call per flush. Begin sets the matrix, colour output and counters, Add appends
 * vertices and flushes first when a different non-zero texture arrives, and Flush uploads and
 * draws what is pending. Draw order is the order of adding, which blending depends on. Since the
 * kind travels in each vertex, quads of different kinds share a draw call. Blend and depth state
 * are left to the caller, and a last Flush is needed for the final quads to appear.
 */
#include "platform/render/opengl/quad_batch.h"

#include <cstddef>
#include <cstdint>

namespace platform::gl {
namespace {

// The parameters are flat because they hold codes and per-quad constants; the corners carry equal
// values, so it does not matter which one supplies them. The local point is interpolated, giving
// each fragment its place in the quad.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec4 aParams;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
flat out vec4 vParams;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vHalf = aHalf;
  vParams = aParams;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Each branch works on straight alpha; conversion to linear comes before the multiplication by
// alpha, because the sRGB curve applies to the unmultiplied colour. A shape's signed distance
// becomes alpha across about one pixel: 0 on the edge gives 0.5, half a pixel inside gives 1. A
// radial fill measures the turn from its start direction as a fraction, so an amount of 0.25 keeps
// a quarter, and an amount of 0 discards everything.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
flat in vec4 vParams;
uniform sampler2D uTexture;
uniform int uLinear;
out vec4 fragColor;

vec3 toLinear(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}
float coverage(float d) {
  float w = max(fwidth(d), 1e-5);
  return clamp(0.5 - d / w, 0.0, 1.0);
}
float glyphCoverage(vec2 uv) {
  float d = texture(uTexture, uv).r;
  float w = max(fwidth(d) * 0.75, 1e-4);
  return smoothstep(0.5 - w, 0.5 + w, d);
}
float shapeDistance(vec2 p, vec2 halfSize, int shape, float radius, float thickness) {
  if (shape == 0) {
    float r = clamp(radius, 0.0, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  }
  float outer = min(halfSize.x, halfSize.y);
  float d = length(p) - outer;
  if (shape == 2) {
    float t = clamp(thickness, 0.0, outer);
    d = max(d, (outer - t) - length(p));
  }
  return d;
}

void main() {
  int kind = int(vParams.x + 0.5);
  vec4 c = vColor;
  if (kind == 0 || kind == 3) {
    c *= texture(uTexture, vUv);
    if (kind == 3) {
      int origin = int(vParams.y + 0.5);
      vec2 start = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0) : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
      float a = atan(vLocal.y, vLocal.x) - atan(start.y, start.x);
      float t = fract((vParams.z > 0.5 ? -a : a) / 6.28318530718);
      if (t > vParams.w || vParams.w <= 0.0) discard;
    }
  } else if (kind == 1) {
    c.a *= glyphCoverage(vUv);
  } else if (kind == 5) {
    // Each copy covers what its own quad would: the glyph's atlas place (vLocal .. vHalf) seen
    // through its offset. Blended one over another, what shows through is the product.
    vec2 o = vParams.yz;
    vec2 at[4] = vec2[4](vUv - vec2(o.x, 0.0), vUv + vec2(o.x, 0.0),
                         vUv - vec2(0.0, o.y), vUv + vec2(0.0, o.y));
    float through = 1.0;
    for (int i = 0; i < 4; ++i) {
      vec2 within = step(vLocal, at[i]) * step(at[i], vHalf);
      through *= 1.0 - c.a * glyphCoverage(at[i]) * within.x * within.y;
    }
    c.a = 1.0 - through;
  } else if (kind == 2) {
    c.a *= coverage(shapeDistance(vLocal, vHalf, int(vParams.y + 0.5), vParams.z, vParams.w));
  } else {
    float r = length(vLocal / max(vHalf, vec2(1e-5)));
    c.a *= 1.0 - smoothstep(0.35, 1.0, r);
  }
  if (c.a <= 0.0) discard;
  vec3 rgb = uLinear == 1 ? toLinear(c.rgb) : c.rgb;
  fragColor = vec4(rgb * c.a, c.a);
}
)";

}  // namespace

// The first component of the params is overwritten with the kind, so a caller's value there is
// lost. The uv minimum belongs to the top-left corner, so the bottom-left one pairs the lowest u
// with the highest v.
Quad MakeQuad(const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
              QuadKind kind, glm::vec2 half, glm::vec4 params) {
  params.x = static_cast<float>(kind);
  const glm::vec2 uvs[4] = {{uvMin.x, uvMax.y}, uvMin, {uvMax.x, uvMin.y}, uvMax};
  const glm::vec2 locals[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  Quad quad;
  for (int i = 0; i < 4; ++i)
    quad[static_cast<std::size_t>(i)] = {
        corners[static_cast<std::size_t>(i)], uvs[i], color, locals[i], half, params};
  return quad;
}

// With a glyph at u 0.2 to 0.3 and an offset of 0.01, the quad spans 0.19 to 0.31. At u 0.195 the
// copy read at 0.205 is inside the glyph's place and the one at 0.185 is masked out, which keeps
// neighbouring atlas glyphs from showing.
Quad MakeOutlineQuad(const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                     glm::vec2 uvOffset, glm::vec4 color) {
  Quad quad = MakeQuad(corners, uvMin - uvOffset, uvMax + uvOffset, color, QuadKind::TextOutline);
  for (QuadVertex& corner : quad) {
    // Sorted per axis, since the shader's range test needs the lower bound here and the upper one
    // in half.
    corner.local = glm::min(uvMin, uvMax);
    corner.half = glm::max(uvMin, uvMax);
    corner.params.y = uvOffset.x;
    corner.params.z = uvOffset.y;
  }
  return quad;
}

// Needs a current GL context. The vertex array records the attribute layout and the index buffer
// binding, so Flush need only bind it again.
QuadBatch::QuadBatch() : program_("quads", kVertex, kFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  auto attribute = [stride](GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(QuadVertex, position));
  attribute(1, 2, offsetof(QuadVertex, uv));
  attribute(2, 4, offsetof(QuadVertex, color));
  attribute(3, 2, offsetof(QuadVertex, local));
  attribute(4, 2, offsetof(QuadVertex, half));
  attribute(5, 4, offsetof(QuadVertex, params));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBindVertexArray(0);

  const std::uint32_t whitePixel = 0xFFFFFFFFu;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
  // The default minifying filter expects mipmaps; with a single level the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

QuadBatch::~QuadBatch() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
  if (white_) glDeleteTextures(1, &white_);
}

// Indices follow the same pattern for every quad, so they are rebuilt only when a batch outgrows
// them. Capacity doubles from 256: 300 quads give 512, or 3072 indices. Quad 1 uses vertices 4 to
// 7 as triangles 4, 5, 6 and 4, 6, 7.
void QuadBatch::EnsureIndices(std::size_t quads) {
  if (quads <= indexQuads_) return;
  std::size_t capacity = indexQuads_ ? indexQuads_ : 256;
  while (capacity < quads) capacity *= 2;
  std::vector<std::uint32_t> indices;
  indices.reserve(capacity * 6);
  for (std::uint32_t q = 0; q < capacity; ++q) {
    const std::uint32_t b = q * 4;
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  // The index buffer binding belongs to the bound vertex array, so ours must be bound first or
  // another's would be changed.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  indexQuads_ = capacity;
}

// Drops pending quads without drawing them, so flush the previous pass first. The stats are kept
// by pointer and must outlive the last Flush.
void QuadBatch::Begin(const glm::mat4& viewProjection, bool linearOutput, RenderStats& stats) {
  pending_.clear();
  texture_ = 0;
  viewProjection_ = viewProjection;
  linear_ = linearOutput;
  stats_ = &stats;
}

// Texture 0 fits any batch: adding textures 5, 0, 5, 7 flushes once, before the 7. The flush must
// precede the assignment, as it draws with the old texture and then resets it.
void QuadBatch::Add(const Quad& quad, GLuint texture) {
  if (texture != 0 && texture_ != 0 && texture != texture_) Flush();
  if (texture != 0) texture_ = texture;
  pending_.insert(pending_.end(), quad.begin(), quad.end());
}

void QuadBatch::Add(std::span<const Quad> quads, GLuint texture) {
  if (quads.empty()) return;
  if (texture != 0 && texture_ != 0 && texture != texture_) Flush();
  if (texture != 0) texture_ = texture;
  // The block copy reads the quads as one run of vertices, which holds only if the array adds no
  // padding.
  static_assert(sizeof(Quad) == 4 * sizeof(QuadVertex), "a quad is its four corners");
  const auto* first = reinterpret_cast<const QuadVertex*>(quads.data());
  pending_.insert(pending_.end(), first, first + quads.size() * 4);
}

void QuadBatch::Flush() {
  if (pending_.empty() || !program_.Valid()) {
    pending_.clear();
    return;
  }
  const std::size_t quads = pending_.size() / 4;
  EnsureIndices(quads);
  program_.Use();
  program_.Set("uViewProjection", viewProjection_);
  program_.Set("uLinear", linear_ ? 1 : 0);
  program_.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  // White stands in when no quad named a texture, so the sampler still has a complete one bound.
  glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(QuadVertex)),
               pending_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  if (stats_) ++stats_->drawCalls;
  pending_.clear();
  // Lets the next quad choose its texture without a flush; matrix and colour output stay as Begin
  // set them.
  texture_ = 0;
}

}  // namespace platform::gl
