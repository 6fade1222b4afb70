#pragma once
// FXUtils: the playback switch of an effect template. Playing means every object of
// `gameObjects` is active and every emitter of `particleSystems` has its emission on; stopped
// means the opposite (particles already out live their lifetime). Before the first frame it
// applies `startPlaying`, whichever it is. Each frame, in order:
//   auto-destroy  with enableAutoDestroy and autoDestroyTime > 0: once autoDestroyTimer reaches
//                 autoDestroyTime, Destroy() (stop, then remove the object after
//                 autoDestroyDelay seconds); happens once.
//   auto-enable   with enableAutoEnable and autoEnableTime > 0: once autoEnableTimer reaches
//                 autoEnableTime, switch playing on; happens once.
// Timers count scaled frame time. Removed or destroyed list entries are skipped.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/render/particle_system.h"

namespace clackworks {

class FXUtils : public platform::Component {
 public:
  bool enablePlaybackControl = false;  // authoring switch only
  std::vector<platform::Ref<platform::SceneObject>> gameObjects;
  std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
  bool startPlaying = true;
  bool enableAutoDestroy = false;
  float autoDestroyTime = 0;   // seconds from the first frame
  float autoDestroyDelay = 0;  // seconds between Destroy() and the removal
  bool enableAutoEnable = false;
  float autoEnableTime = 0;  // seconds from the first frame

  bool IsPlaying() const { return isPlaying; }
  // A write of the current state changes nothing.
  void SetIsPlaying(bool value);
  // Starts every emitter of particleSystems.
  void PlayOnce();
  // Stops playing, then removes this scene object after autoDestroyDelay seconds.
  void Destroy();

  void Start() override;
  void Update() override;
  void Describe(platform::Inspector& inspector) override;

 private:
  float autoDestroyTimer = 0;
  float autoEnableTimer = 0;
  bool isPlaying = false;
};

}  // namespace clackworks
