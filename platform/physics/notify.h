#pragma once
// Sending a notification to the components of one scene object. The walk runs over handles
// taken first, so a component that a handler destroys is skipped and one it adds is not called.
#include <vector>

#include "platform/core/scene_object.h"

namespace platform {

enum class Recipients {
  Active,  // enabled, on an active object (the usual rule)
  Going,   // enabled and not destroyed, also while the object is being deactivated or destroyed
};

template <class Call> void NotifyComponents(SceneObject& object, Recipients who, Call&& call) {
  std::vector<Ref<Component>> targets;
  targets.reserve(object.Components().size());
  for (const auto& component : object.Components()) targets.emplace_back(component.get());
  for (const auto& ref : targets) {
    Component* component = ref.get();
    if (!component) continue;
    bool receives = who == Recipients::Active ? component->IsActiveAndEnabled() : component->Enabled();
    if (receives) call(*component);
  }
}

}  // namespace platform
