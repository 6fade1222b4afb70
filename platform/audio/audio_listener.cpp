/*
 * Limits a listener's volume and keeps it registered with the world's AudioSystem while enabled;
 * Add sets system_ and Remove clears it.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace platform {

void AudioListener::SetVolume(float volume) {
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::OnEnable() { world().Get<AudioSystem>().Add(*this); }

void AudioListener::OnDisable() {
  if (system_) system_->Remove(*this);
}

}  // namespace platform
