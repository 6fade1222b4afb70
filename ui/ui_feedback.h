#pragma once
// The small steps that every widget takes the same way: a haptic tick through the haptic
// holder (nothing while haptics are off or for the preset None), an optional sound, and an
// event-bus event emitted by name (nothing for an empty name).
#include <string_view>

#include "audio/audio_data.h"
#include "platform/core/object.h"
#include "platform/packages/haptic_preset.h"
#include "platform/packages/value.h"

namespace clackworks {

void TriggerHaptic(platform::HapticPreset type);
// Plain play (no position, no volume) when the sound is set.
void PlayIfSet(const platform::Ref<AudioData>& sound);
// What every widget press gives first: the haptic tick, then the click sound.
void PressFeedback(platform::HapticPreset type, const platform::Ref<AudioData>& sound);
// Raises `eventName` on the current world's event bus; an empty name emits nothing.
void EmitEvent(std::string_view eventName);
// Stores `data` in the event's data slot first.
void EmitEvent(std::string_view eventName, platform::Value data);

}  // namespace clackworks
