#pragma once
// Debug drawing: lines and wire shapes recorded in world space under a current matrix, kept for
// one frame and drawn by the renderer when its debug overlay is on. Headless, they are only
// recorded — which is what tests read.
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct DebugLine {
  glm::vec3 from, to;
  glm::vec4 color;
};

class DebugDraw {
 public:
  static constexpr int kSphereSegments = 24;

  // Applied to every point drawn from here on.
  const glm::mat4& Matrix() const { return matrix_; }
  void SetMatrix(const glm::mat4& m) { matrix_ = m; }
  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 c) { color_ = c; }

  void Line(glm::vec3 from, glm::vec3 to);
  // Twelve edges of an axis-aligned box, in the current matrix.
  void WireCube(glm::vec3 center, glm::vec3 size);
  // Three great circles.
  void WireSphere(glm::vec3 center, float radius);

  const std::vector<DebugLine>& Lines() const { return lines_; }
  // Called at the end of each frame, after the renderer has drawn the lines.
  void Clear() { lines_.clear(); }

 private:
  glm::mat4 matrix_{1};
  glm::vec4 color_{1, 1, 1, 1};
  std::vector<DebugLine> lines_;
};

}  // namespace platform
