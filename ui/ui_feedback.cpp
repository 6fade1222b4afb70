/*
 * Gathers the haptic, sound and event-bus steps that widgets share, and keeps the null and
 * empty-name checks here so that callers can pass their authored fields as they are.
 */
#include "ui/ui_feedback.h"

#include "game/haptic_manager.h"
#include "platform/core/world.h"
#include "platform/packages/event_bus.h"

namespace clackworks {

void TriggerHaptic(platform::HapticPreset type) {
  if (HapticManager* haptics = HapticManager::Instance()) haptics->Trigger(type);
}

void PlayIfSet(const platform::Ref<AudioData>& sound) {
  if (sound) sound->Play();
}

void PressFeedback(platform::HapticPreset type, const platform::Ref<AudioData>& sound) {
  TriggerHaptic(type);
  PlayIfSet(sound);
}

void EmitEvent(std::string_view eventName) {
  if (eventName.empty()) return;
  platform::Service<platform::EventBus>().Raise(eventName);
}

void EmitEvent(std::string_view eventName, platform::Value data) {
  if (eventName.empty()) return;
  auto& bus = platform::Service<platform::EventBus>();
  // The data goes in before the raise, so a listener run by it finds the new value.
  bus.SetData(eventName, std::move(data));
  bus.Raise(eventName);
}

}  // namespace clackworks
