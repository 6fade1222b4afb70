/*
 * Polls the Escape key each frame and turns a press into either an options-close event or an
 * application quit.
 */
#include "app/escape_key.h"

#include "game/events.h"
#include "game/ui_game.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"
#include "platform/packages/event_bus.h"

namespace clackworks::app {

void EscapeKey::Update() {
  if (!platform::Input::KeyWentDown(platform::Key::Escape)) return;
  UIGame* screen = UIGame::instance.get();
  // A missing screen or page counts as closed, so Esc then quits.
  if (screen && screen->pageOptions && screen->pageOptions->State()) {
    world().Get<platform::EventBus>().Raise(Events::UI_OPTIONS_CLOSE);
    return;
  }
  platform::Application::Quit();
}

}  // namespace clackworks::app
