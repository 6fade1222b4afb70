#pragma once
// LockArea: a locked area hiding a hanger group. The pointer going down on its collider with
// enough money pays `cost`, reveals the group, hides the lock and reports the mission change
// (complete "UnlockArea<areaLevel + 1>", then started with number areaLevel + 1). Without
// enough money it changes nothing and the screen's pop tip shows "NEED $<cost>".
#include <cstdint>

#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class LockArea : public platform::Component {
 public:
  int32_t areaLevel = 0;                                 // the mission reported is areaLevel + 1
  int32_t cost = 0;                                      // price of the unlock
  platform::Ref<platform::TextLabel> textCost;           // shows "$<cost>"
  platform::Ref<platform::SceneObject> latoHangerGroup;  // revealed by the unlock

  // The unlock, without payment.
  void UnlockLatoHangerGroup();

  void Start() override;
  void OnColliderPointerDown() override;
};

}  // namespace clackworks
