/*
 * Computes sprite pixels from distance functions. Each sprite function fixes its sizes and
 * colours, then gives Painted a closure that maps a pixel centre to a straight-alpha colour.
 * Coverage turns distances into blend weights and edge alpha, so distances must reach it in pixels
 * for an edge to stay one pixel wide. The closures run after the function that made them has
 * returned, so they capture by value.
 */
#include "content/sprites/sprite_shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace clackworks::content {
namespace {

using Distance = std::function<float(glm::vec2)>;  // signed distance in pixels, negative inside

// Measures from the box shrunk by `radius`, then takes the radius off again, which rounds the
// corners. With half = (10, 10) and radius 4, a point 12 to the right of the centre has q = (6,
// -6) and distance 6 + 0 - 4 = 2. The radius must not exceed the smaller half side.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 pa = p - a, ba = b - a;
  // h is how far along from a to b the nearest point lies, clamped so that the ends come out
  // round. a and b must differ, or this divides zero by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

// Distance to a closed polygon (negative inside), by the even-odd rule.
template <std::size_t N> float Polygon(glm::vec2 p, const glm::vec2 (&v)[N]) {
  // d stays squared until the return, so one square root serves all edges.
  float d = glm::dot(p - v[0], p - v[0]);
  bool inside = false;
  for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Flips once for each edge that a ray going right from p crosses. The first test is false for
    // a horizontal edge, which keeps e.y from being zero in the division.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < e.x * (p.y - v[i].y) / e.y + v[i].x) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

// An edge through the pixel centre (distance 0) gives 0.5; half a pixel inside gives 1 and half a
// pixel outside gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// "Over" compositing of straight-alpha colours.
glm::vec4 Over(glm::vec4 top, glm::vec4 under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return glm::vec4(0);
  const glm::vec3 rgb = (glm::vec3(top) * top.a + glm::vec3(under) * under.a * (1 - top.a)) / a;
  return {rgb, a};
}

void Put(std::vector<std::uint8_t>& rgba, std::size_t pixel, glm::vec4 c) {
  // Without the clamp a channel of 1.2 would become 306 and wrap to 50 in a byte.
  const glm::vec4 clamped = glm::clamp(c, 0.0f, 1.0f);
  for (std::size_t k = 0; k < 4; ++k)
    rgba[pixel * 4 + k] = static_cast<std::uint8_t>(std::lround(clamped[static_cast<int>(k)] * 255));
}

// A sprite whose every pixel is `shade(p)`, p the pixel centre from the top-left. It is painted
// when first read, so `shade` keeps copies of what it uses.
template <class Shade> platform::SpriteRef Painted(const char* name, int width, int height, Shade shade) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  // Put writes by index and does not grow the vector, so `rgba` must already hold width x height x
  // 4 bytes.
  sprite->recipe = [width, height, shade = std::move(shade)](std::vector<std::uint8_t>& rgba) {
    std::size_t pixel = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        Put(rgba, pixel++, shade(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
  };
  return sprite;
}

}  // namespace

platform::SpriteRef PanelSprite(int width, int height, const PanelStyle& style) {
  const glm::vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
  // A 100 x 40 panel with a radius of 24 gets 20, the most its short side allows.
  const float radius = std::min(style.radiusPixels, std::min(half.x, half.y));
  return Painted("panel", width, height, [=](glm::vec2 p) {
    const float d = RoundedBox(p, half, half, radius);
    const float shade = 1 - (1 - style.bottomShade) * (p.y / static_cast<float>(height));
    glm::vec4 c{glm::vec3(style.fill) * shade, style.fill.a};
    if (style.borderPixels > 0) {
      const float inner = Coverage(d + style.borderPixels);  // inside the border's inner edge
      // The fill is faded out at the inner edge before the border goes under it, so a translucent
      // border shows what is behind the panel, not the fill.
      c = Over(c * glm::vec4(1, 1, 1, inner), glm::vec4(glm::vec3(style.border), style.border.a));
    }
    c.a *= Coverage(d);
    return c;
  });
}

platform::SpriteRef GradientSprite(glm::vec4 top, glm::vec4 bottom, int height) {
  return Painted("gradient", 4, height,
                 [=](glm::vec2 p) { return glm::mix(top, bottom, p.y / static_cast<float>(height)); });
}

platform::SpriteRef GlowSprite(int size) {
  const float half = static_cast<float>(size) * 0.5f;
  return Painted("glow", size, size, [=](glm::vec2 p) {
    // Held at 1 because the falloff rises again beyond it: in a corner r is about 1.41, and (1 -
    // 2) squared would be fully opaque.
    const float r = std::min(glm::length(p - glm::vec2(half)) / half, 1.0f);
    return glm::vec4(1, 1, 1, (1 - r * r) * (1 - r * r));
  });
}

platform::SpriteRef CoinSprite(int size) {
  const float s = static_cast<float>(size);
  const glm::vec2 centre(s * 0.5f);
  const glm::vec4 rim{0.78f, 0.5f, 0.08f, 1}, face{1.0f, 0.78f, 0.2f, 1}, inner{1.0f, 0.86f, 0.36f, 1};
  return Painted("coin", size, size, [=](glm::vec2 p) {
    const float outer = Circle(p, centre, s * 0.47f);
    const float rimEdge = Circle(p, centre, s * 0.40f);
    const float innerEdge = Circle(p, centre, s * 0.33f);
    glm::vec4 c = rim;
    c = glm::mix(c, face, Coverage(rimEdge));
    c = glm::mix(c, inner, Coverage(innerEdge) * 0.8f);
    // A soft highlight at the upper left.
    const float glow =
        std::clamp(1 - glm::length(p - centre * glm::vec2(0.7f, 0.62f)) / (s * 0.28f), 0.0f, 1.0f);
    c = glm::mix(c, glm::vec4(1, 0.97f, 0.85f, 1), glow * 0.55f);
    c.a = Coverage(outer);
    return c;
  });
}

platform::SpriteRef BoltSprite(int size) {
  const float k = static_cast<float>(size) / 128.0f;
  // Points on a 128 grid. Being static, the array is still there when the closure runs.
  static const glm::vec2 kBolt[] = {{76, 6}, {30, 72}, {60, 72}, {48, 122}, {98, 50}, {68, 50}, {86, 6}};
  return Painted("bolt", size, size, [=](glm::vec2 p) {
    // p goes to grid units for the lookup, and the distance comes back to pixels for Coverage.
    const float d = Polygon(p / k, kBolt) * k;
    glm::vec4 c =
        glm::mix(glm::vec4(1.0f, 0.72f, 0.2f, 1), glm::vec4(1, 0.97f, 0.8f, 1), Coverage(d + 5 * k));
    c.a = Coverage(d);
    return c;
  });
}

// Follows from the index finger in HandSprite: x is 100 / 256 = 0.39, and the top of its capsule
// is (38 - 23) / 256 = 0.06. Move both together.
glm::vec2 HandFingertip() { return {0.39f, 0.06f}; }

platform::SpriteRef HandSprite(int size) {
  const float k = static_cast<float>(size) / 256.0f;  // drawn on a 256 grid
  auto hand = [k](glm::vec2 q) {
    const glm::vec2 p = q / k;
    float d = Capsule(p, {100, 38}, {100, 150}, 23);           // index finger
    d = std::min(d, RoundedBox(p, {132, 182}, {58, 52}, 36));  // palm
    d = std::min(d, Capsule(p, {134, 132}, {134, 150}, 21));   // middle knuckle
    d = std::min(d, Capsule(p, {162, 138}, {162, 156}, 20));   // ring knuckle
    d = std::min(d, Capsule(p, {186, 148}, {186, 166}, 18));   // little knuckle
    d = std::min(d, Capsule(p, {84, 186}, {50, 150}, 20));     // thumb
    return d * k;
  };
  const glm::vec4 skin{1.0f, 0.97f, 0.93f, 1}, outline{0.10f, 0.12f, 0.22f, 1};
  const float line = 8 * k;
  return Painted("hand", size, size, [=](glm::vec2 p) {
    const float d = hand(p);
    glm::vec4 c = glm::mix(outline, skin, Coverage(d + line));
    c.a = Coverage(d);
    // A faint shadow down and to the right.
    const float shadow = Coverage(hand(p - glm::vec2(6 * k, 8 * k)) - 4 * k) * 0.3f;
    // Subtracting the offset from p moves the shadow's shape by (6, 8) grid units, and taking 4
    // off its distance makes it 4 units larger all round.
    return Over(c, glm::vec4(0, 0, 0.05f, shadow));
  });
}

}  // namespace clackworks::content
