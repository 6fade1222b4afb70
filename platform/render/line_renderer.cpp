/*
 * Stores the strip's positions as they are given and carries them to world space only when the
 * drawn points are asked for, so with useWorldSpace off a moved object changes those points while
 * the version stays the same.
 */
#include "platform/render/line_renderer.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count), glm::vec3(0));
  ++positionsVersion_;
}

std::span<glm::vec3> LineRenderer::EditPositions(int count) {
  SetPositionCount(count);
  // The version has already stepped once for the whole edit; writes through the span do not step
  // it.
  return positions_;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return glm::vec3(0);
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index < 0 || index >= PositionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
  ++positionsVersion_;
}

int LineRenderer::SegmentCount() const {
  const int count = PositionCount();
  if (count < 2) return 0;
  // Looping over 4 positions gives 4 segments; over 2 it stays at 1, since a closing segment would
  // retrace the only one.
  return loop && count >= 3 ? count : count - 1;
}

void LineRenderer::WorldPointsInto(std::vector<glm::vec3>& out) const {
  if (useWorldSpace) {
    out.assign(positions_.begin(), positions_.end());
  } else {
    out.clear();
    const glm::mat4 toWorld = transform().LocalToWorld();
    for (glm::vec3 p : positions_) out.push_back(glm::vec3(toWorld * glm::vec4(p, 1)));
  }
  if (loop && out.size() >= 3) out.push_back(out.front());  // the closing segment
}

}  // namespace platform
