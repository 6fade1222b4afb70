#pragma once
// HapticManager: plays haptic presets while haptics are on. Made on first use from the
// resource template "SYS Haptic Manager" and kept across scenes; the component's enabled flag
// is the haptics setting (switched by the settings wiring).
//
//   HapticManager::Instance()->Trigger(platform::HapticPreset::LightImpact);
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/packages/haptic_preset.h"

namespace clackworks {

class HapticManager : public platform::Component {
 public:
  static constexpr const char* kTemplateName = "SYS Haptic Manager";

  static platform::Ref<HapticManager> instance;
  // The holder, made from its template on first use.
  static HapticManager* Instance();

  // Plays `type` through the haptics package, only while this component is enabled.
  void Trigger(platform::HapticPreset type);
};

}  // namespace clackworks
