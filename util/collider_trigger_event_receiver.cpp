/*
 * Filters trigger callbacks by the other object's layer and relays the accepted ones as events
 * that carry the collider by reference.
 */
#include "util/collider_trigger_event_receiver.h"

#include <string>

#include "platform/core/inspector.h"
#include "platform/core/scene_object.h"
#include "util/layer_utils.h"

namespace clackworks {

bool ColliderTriggerEventReceiver::Passes(const platform::Collider& other) const {
  return LayerUtils::Contains(layerMask, other.sceneObject().Layer());
}

void ColliderTriggerEventReceiver::OnTriggerEnter(platform::Collider& other) {
  if (Passes(other)) onTriggerEnter.Invoke(other);
}

void ColliderTriggerEventReceiver::OnTriggerExit(platform::Collider& other) {
  // The layer is tested anew on exit, so if it or the mask changed while the object was inside,
  // one event can come without the other.
  if (Passes(other)) onTriggerExit.Invoke(other);
}

void ColliderTriggerEventReceiver::Describe(platform::Inspector& inspector) {
  inspector.Field("layerMask", layerMask.value);
  inspector.Note("onTriggerEnter", std::to_string(onTriggerEnter.ListenerCount()) + " listeners");
  inspector.Note("onTriggerExit", std::to_string(onTriggerExit.ListenerCount()) + " listeners");
}

}  // namespace clackworks
