#pragma once
// TrailRenderer: a strip behind a moving object. Each LateUpdate, while `emitting`, it records
// its transform's world position once it has moved `minVertexDistance` from the last point, and
// it drops every point older than `time` seconds (scaled time). Switching `emitting` off stops
// recording; the points already there age out. The strip starts at the newest point (t = 0)
// and ends at the oldest. While disabled it is out of the LateUpdate step (a toy keeps its two
// trails switched off until it speeds up).
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/strip_renderer.h"

namespace platform {

struct TrailPoint {
  glm::vec3 position{0};     // world space
  double birthTime = 0;      // scaled world time when recorded
  bool breakBefore = false;  // recorded after a pause in emitting: not joined to the older point
};

class TrailRenderer : public StripRenderer {
 public:
  bool emitting = true;
  float time = 5;  // seconds a point lives
  float minVertexDistance = 0.1f;

  // Oldest first.
  const std::vector<TrailPoint>& Points() const { return points_; }
  int PositionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const;  // zero outside the range
  float Age(int index) const;              // seconds since the point was recorded
  void Clear() { points_.clear(); }

  void WorldPointsInto(std::vector<glm::vec3>& out) const override;  // newest first, the drawing order
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  double Now() const;

  std::vector<TrailPoint> points_;
  bool pausedSinceLastPoint_ = false;
};

}  // namespace platform
