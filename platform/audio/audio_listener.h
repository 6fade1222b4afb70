#pragma once
// AudioListener: the ears of the scene, usually on the camera. Positional sources are heard
// from its position and facing; its volume scales everything. With no listener, sound is heard
// from the origin facing +z at full volume. With several, the one enabled first is used.
#include <cstddef>

#include "platform/core/component.h"

namespace platform {

class AudioSystem;

class AudioListener : public Component {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener& other) : Component(other), volume_(other.volume_) {}

  float Volume() const { return volume_; }
  // Limited to 0..1; NaN is ignored.
  void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  float volume_ = 1;
  AudioSystem* system_ = nullptr;
};

}  // namespace platform
