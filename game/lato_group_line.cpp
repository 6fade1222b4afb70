/*
 * Copies hanger positions into a tube renderer: Start gives the tube one zero point per hanger,
 * and LateUpdate then overwrites them each frame.
 */
#include "game/lato_group_line.h"

#include "game/lato_hanger.h"

namespace clackworks {

platform::TubeRenderer* LatoGroupLine::Tube() {
  if (!tube) tube = GetComponent<platform::TubeRenderer>();
  return tube.get();
}

void LatoGroupLine::UpdateLine() {
  platform::TubeRenderer* renderer = Tube();
  if (!renderer) return;
  renderer->SetPointCount(latoHangers.size());  // in place: no list made each frame
  // An empty hanger slot keeps its index: its point is not written and later hangers do not shift.
  for (std::size_t i = 0; i < latoHangers.size(); ++i)
    if (latoHangers[i]) renderer->SetPoint(i, latoHangers[i]->transform().LocalPosition());
}

void LatoGroupLine::Start() {
  if (platform::TubeRenderer* renderer = Tube())
    renderer->SetPoints(std::vector<glm::vec3>(latoHangers.size()));
}

void LatoGroupLine::LateUpdate() { UpdateLine(); }

}  // namespace clackworks
