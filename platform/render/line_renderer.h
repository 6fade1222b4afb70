#pragma once
// LineRenderer: a strip through positions set by code, in world space or, with
// `useWorldSpace` off, in the object's own space. With `loop` the last position joins the first.
//
//   line->loop = true;  line->useWorldSpace = false;
//   line->SetPositionCount(40);
//   line->SetPosition(i, {x, 0, z});
//
// Indices outside [0, PositionCount()) are ignored on writes and read as zero.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/strip_renderer.h"

namespace platform {

class LineRenderer : public StripRenderer {
 public:
  bool loop = false;
  bool useWorldSpace = true;

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first positions; new ones are zero. A negative count reads as 0.
  void SetPositionCount(int count);
  glm::vec3 GetPosition(int index) const;
  void SetPosition(int index, glm::vec3 position);
  // Sets the count as SetPositionCount does and hands out every position to write in place;
  // the span is good until the next call on the line.
  std::span<glm::vec3> EditPositions(int count);
  // Replaces every position (and the count).
  void SetPositions(std::vector<glm::vec3> positions) {
    positions_ = std::move(positions);
    ++positionsVersion_;
  }
  const std::vector<glm::vec3>& Positions() const { return positions_; }
  // Moves on every write of a position or of the count: what was built into the line is still
  // there while it stays the same.
  std::uint64_t PositionsVersion() const { return positionsVersion_; }

  // Drawn segments: count - 1, plus the closing one when looping with three or more positions.
  int SegmentCount() const;
  // The drawn points: a loop of three or more ends with its first point again.
  void WorldPointsInto(std::vector<glm::vec3>& out) const override;

 private:
  std::vector<glm::vec3> positions_;
  std::uint64_t positionsVersion_ = 0;
};

}  // namespace platform
