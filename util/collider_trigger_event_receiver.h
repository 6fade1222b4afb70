#pragma once
// ColliderTriggerEventReceiver: put on a scene object with a trigger collider; relays the
// colliders that enter and leave the trigger to authored events, keeping only those whose scene
// object's layer passes `layerMask` by LayerUtils::Contains (so layer 31 never passes).
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

namespace clackworks {

class ColliderTriggerEventReceiver : public platform::Component {
 public:
  using TriggerEvent = platform::Event<platform::Collider&>;

  platform::LayerMask layerMask = platform::LayerMask::Everything();
  TriggerEvent onTriggerEnter;
  TriggerEvent onTriggerExit;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  void Describe(platform::Inspector& inspector) override;

 private:
  bool Passes(const platform::Collider& other) const;
};

}  // namespace clackworks
