#pragma once
// LitInstance: what the lit shader needs of one drawn object, uploaded as per-instance vertex
// attributes (location 2 model matrix, 6 normal matrix, 9 colour, 10 surface, 11 emission).
#include <glm/glm.hpp>

namespace platform::gl {

struct LitInstance {
  glm::mat4 model{1};
  glm::mat3 normal{1};               // inverse transpose of the model's upper 3 x 3
  glm::vec4 color{1};                // base colour, sRGB, straight alpha
  glm::vec4 surface{0.5f, 0, 0, 0};  // x smoothness 0..1, y unlit (1), z outline width in pixels
  glm::vec4 emission{0};             // rgb, linear

  static LitInstance At(const glm::mat4& model, glm::vec4 color, float smoothness = 0.5f);
};

static_assert(sizeof(LitInstance) == sizeof(float) * (16 + 9 + 4 + 4 + 4),
              "LitInstance must be tightly packed");

}  // namespace platform::gl
