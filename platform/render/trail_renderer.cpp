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

// A disabled trail is not called; out of the step, it is not visited either. (Enables are rare:
// the rejoin's search of the step's list, for one that never left, costs nothing that counts.)
void TrailRenderer::Awake() {
  if (!Enabled()) LeaveStep(component_types::Step::LateUpdate);
}
void TrailRenderer::OnEnable() { RejoinStep(component_types::Step::LateUpdate); }
void TrailRenderer::OnDisable() { LeaveStep(component_types::Step::LateUpdate); }

void TrailRenderer::LateUpdate() {
  const double now = Now();
  // Birth times ascend, so the first point still young enough ends the expired run; with time = 5,
  // a point aged exactly 5 stays.
  const auto expired = std::find_if(points_.begin(), points_.end(),
                                    [&](const TrailPoint& p) { return now - p.birthTime <= time; });
  points_.erase(points_.begin(), expired);

  if (!emitting) {
    pausedSinceLastPoint_ = true;
    return;
  }
  const glm::vec3 here = transform().Position();
  // A resumed point is recorded even without movement; an emptied list has nothing to break from.
  const bool resumed = pausedSinceLastPoint_ && !points_.empty();
  if (points_.empty() || resumed || glm::distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now, resumed});
    pausedSinceLastPoint_ = false;
  }
}

}  // namespace platform
