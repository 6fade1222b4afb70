/*
 * Passes a haptic preset to the world's Haptics package while the component is enabled; a request
 * made while disabled is dropped, not queued.
 */
#include "game/haptic_manager.h"

#include "game/holder.h"
#include "platform/packages/haptics.h"

namespace clackworks {

platform::Ref<HapticManager> HapticManager::instance;

HapticManager* HapticManager::Instance() { return HolderInstance(instance, kTemplateName); }

void HapticManager::Trigger(platform::HapticPreset type) {
  if (!Enabled()) return;
  world().Get<platform::Haptics>().Play(type);
}

}  // namespace clackworks
