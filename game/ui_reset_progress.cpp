/*
 * Runs a two-tap button on one countdown: Press starts it, or resets the progress while it is
 * still running, and Update lets it run out.
 */
#include "game/ui_reset_progress.h"

#include "game/progress_keeper.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"
#include "platform/packages/event_bus.h"

namespace clackworks {

void UIResetProgress::Awake() {
  const platform::Ref<UIResetProgress> self = this;
  world().Get<platform::EventBus>().Subscribe(
      kEventName,
      [self] {
        if (self) self->Press();
      },
      "");
}

void UIResetProgress::Press() {
  if (!Armed()) {
    armedSeconds_ = confirmSeconds;
    if (label) label->SetText(textConfirm);
    return;
  }
  // Disarmed before the reset, so a further tap has to arm the button again.
  Disarm();
  if (ProgressKeeper* keeper = ProgressKeeper::instance.get()) keeper->ResetProgress();
}

void UIResetProgress::Update() {
  if (!Armed()) return;
  // Unscaled time keeps the confirm window the same length when the game's time scale changes.
  armedSeconds_ -= platform::Time::UnscaledDeltaTime();
  if (!Armed()) Disarm();
}

void UIResetProgress::Disarm() {
  armedSeconds_ = 0;
  if (label) label->SetText(textIdle);
}

}  // namespace clackworks
