// The frame: the one place that fixes the order of a frame's steps.
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/input/ui_event_system.h"
#include "platform/packages/tween_engine.h"
#include "platform/physics/physics.h"

namespace platform {

void World::Step(double realElapsedSeconds) {
  MakeCurrent();
  inFrame_ = true;
  clock_.Advance(realElapsedSeconds);             // 1  time
  RunInputSnapshot();                             // 2  input snapshot
  RunPhysics();                                   // 3  physics and trigger contacts
  RunPointerNotifications();                      // 4  UI events, then collider notifications
  RunStarts();                                    // 5  Start
  RunUpdates(component_types::Step::Update);      // 6  Update
  RunRoutinesAndInvokes();                        // 7  routines and delayed calls
  RunTweens();                                    // 8  tweens
  RunUpdates(component_types::Step::LateUpdate);  // 9  LateUpdate
  RunRender();                                    // 10 render and sound
  RunEndOfFrame();                                // 11 destruction, scene loads
  inFrame_ = false;
}

void World::RunInputSnapshot() { Get<InputState>().Snapshot(); }

void World::RunPhysics() {
  if (auto* physics = Find<Physics>()) physics->Step(*this, static_cast<float>(clock_.deltaTime));
}

void World::RunPointerNotifications() {
  Get<UiEventSystem>().Dispatch(*this, Get<InputState>());
  if (auto* physics = Find<Physics>()) physics->DispatchPointer(*this, Get<InputState>());
}

void World::RunTweens() {
  if (auto* tweens = Find<TweenEngine>())
    tweens->Update(static_cast<float>(clock_.deltaTime), static_cast<float>(clock_.unscaledDeltaTime));
}

void World::RunRender() {
  if (renderer_) renderer_->Render(*this);
  if (auto* audio = Find<AudioSystem>()) audio->Update(*this, static_cast<float>(clock_.unscaledDeltaTime));
}

}  // namespace platform
