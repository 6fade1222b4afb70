/*
 * Switches an effect's objects and emitters on or off together, with timers that can do so
 * unattended. Start, the timers and the inspector buttons all go through SetIsPlaying, which keeps
 * the isPlaying flag and the two lists in step. Update counts the timers and clears a timer's
 * enable flag once it has fired.
 */
#include "fx/fx_utils.h"

#include <string>

#include "platform/core/facades.h"
#include "platform/core/inspector.h"

namespace clackworks {

void FXUtils::SetIsPlaying(bool value) {
  if (value == isPlaying) return;
  // Stored before the loops, so a call back with the same value while objects are being switched
  // returns at once.
  isPlaying = value;
  for (const auto& object : gameObjects)
    if (object) object->SetActive(value);
  for (const auto& particles : particleSystems)
    if (particles) particles->emission.enabled = value;
}

// Leaves isPlaying and the emission switches as they are.
void FXUtils::PlayOnce() {
  for (const auto& particles : particleSystems)
    if (particles) particles->Play();
}

void FXUtils::Destroy() {
  SetIsPlaying(false);
  world().Destroy(sceneObject(), autoDestroyDelay);
}

void FXUtils::Start() {
  // With isPlaying initially false, a startPlaying of false would otherwise return early and leave
  // active objects showing.
  isPlaying = !startPlaying;  // so that the write below applies the state either way
  SetIsPlaying(startPlaying);
}

void FXUtils::Update() {
  // Both timers done (or never set): nothing to count.
  if (!(enableAutoDestroy && autoDestroyTime > 0) && !(enableAutoEnable && autoEnableTime > 0)) return;
  const float deltaTime = platform::Time::DeltaTime();
  if (enableAutoDestroy && autoDestroyTime > 0) {
    autoDestroyTimer += deltaTime;
    // With autoDestroyTime 1 and frames of 0.4 s, the timer reads 0.4, 0.8, 1.2 and fires on the
    // third frame.
    if (autoDestroyTimer >= autoDestroyTime) {
      Destroy();
      // Without this, Destroy would run again on each frame of the removal delay.
      enableAutoDestroy = false;
    }
  }
  if (enableAutoEnable && autoEnableTime > 0) {
    autoEnableTimer += deltaTime;
    if (autoEnableTimer >= autoEnableTime) {
      SetIsPlaying(true);
      enableAutoEnable = false;
    }
  }
}

void FXUtils::Describe(platform::Inspector& inspector) {
  inspector.Field("enablePlaybackControl", enablePlaybackControl);
  inspector.Note("gameObjects", std::to_string(gameObjects.size()) + " objects");
  inspector.Note("particleSystems", std::to_string(particleSystems.size()) + " emitters");
  inspector.Field("startPlaying", startPlaying);
  inspector.Field("enableAutoDestroy", enableAutoDestroy);
  inspector.Field("autoDestroyTime", autoDestroyTime);
  inspector.Field("autoDestroyDelay", autoDestroyDelay);
  inspector.Field("enableAutoEnable", enableAutoEnable);
  inspector.Field("autoEnableTime", autoEnableTime);
  inspector.Note("isPlaying", isPlaying ? "true" : "false");
  inspector.Button("Play", [this] { SetIsPlaying(true); });
  inspector.Button("Stop", [this] { SetIsPlaying(false); });
  inspector.Button("PlayOnce", [this] { PlayOnce(); });
}

}  // namespace clackworks
