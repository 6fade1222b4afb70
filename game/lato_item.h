#pragma once
// LatoItem: on the drag token, remembers where the dragged toy came from (lastObj) and which
// cell or hanger the token is over (targetObj): the last one whose collider entered the token's
// trigger, until any collider leaves it.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class LatoItem : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> lastObj;    // the cell or hanger the toy was picked from
  platform::Ref<platform::SceneObject> targetObj;  // the cell or hanger under the token, or none

  // Clears the target at the token's first activation.
  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace clackworks
