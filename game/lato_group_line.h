#pragma once
// LatoGroupLine: draws a tube through the hangers of a row and keeps it on them as they bob.
// The tube's points are the hangers' local positions, so the tube object shares the space of
// the hangers' parent.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/tube_renderer.h"

namespace clackworks {

class LatoHanger;

class LatoGroupLine : public platform::Component {
 public:
  std::vector<platform::Ref<LatoHanger>> latoHangers;  // the hangers the tube passes, in order
  platform::Ref<platform::TubeRenderer> tube;          // on this object, found on first use

  // The tube renderer on this object, looked up once found.
  platform::TubeRenderer* Tube();
  // Writes each hanger's local position into the tube's points.
  void UpdateLine();

  void Start() override;
  // After the hangers have bobbed this frame.
  void LateUpdate() override;
};

}  // namespace clackworks
