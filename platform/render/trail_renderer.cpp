#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/world.h"

namespace platform {

double TrailRenderer::Now() const { return world().Clock().time; }

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return glm::vec3(0);
  return points_[static_cast<std::size_t>(index)].position;
}

float TrailRenderer::Age(int index) const {
  if (index < 0 || index >= PositionCount()) return 0;
  return static_cast<float>(Now() - points_[static_cast<std::size_t>(index)].birthTime);
}

void TrailRenderer::WorldPointsInto(std::vector<glm::vec3>& out) const {
  out.clear();
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) out.push_back(it->position);
}

// A disabled trail is not called; out of the step, it is not visited either.
void TrailRenderer::Awake() {
  leftLateUpdate_ = false;  // a new component is in its step, a copy of one that left too
  if (!Enabled()) LeaveLateUpdate();
}

void TrailRenderer::OnEnable() {
  if (!leftLateUpdate_) return;
  RejoinStep(component_types::Step::LateUpdate);
  leftLateUpdate_ = false;
}

void TrailRenderer::OnDisable() { LeaveLateUpdate(); }

void TrailRenderer::LeaveLateUpdate() {
  if (leftLateUpdate_) return;
  LeaveStep(component_types::Step::LateUpdate);
  leftLateUpdate_ = true;
}

void TrailRenderer::LateUpdate() {
  const double now = Now();
  const auto expired = std::find_if(points_.begin(), points_.end(),
                                    [&](const TrailPoint& p) { return now - p.birthTime <= time; });
  points_.erase(points_.begin(), expired);

  if (!emitting) {
    pausedSinceLastPoint_ = true;
    return;
  }
  const glm::vec3 here = transform().Position();
  const bool resumed = pausedSinceLastPoint_ && !points_.empty();
  if (points_.empty() || resumed || glm::distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now, resumed});
    pausedSinceLastPoint_ = false;
  }
}

}  // namespace platform
