/*
 * Polls the game controller and the app manager each frame, so a changed price or balance reaches
 * the button without an event.
 */
#include "ui/ui_button_color_change.h"

#include <string>

#include "game/app_manager.h"
#include "game/game_manager.h"

namespace clackworks {

void UIButtonColorChange::Start() {
  enableColor.a = 1;
  unableColor.a = 1;
}

void UIButtonColorChange::CheckEnable() {
  if (!GameManager::instance) return;
  const int price = GameManager::instance->costPrice;
  // After prices of 50 and then 40 the label stays at $50, while the tint below is judged against
  // 40.
  if (price > cost) {
    cost = price;
    if (costText) costText->SetText("$" + std::to_string(price));
  }
  const AppManager* app = AppManager::Instance();
  const bool affordable = app && app->Money() >= price;
  const glm::vec4 color = affordable ? enableColor : unableColor;
  if (mp) mp->SetColor(color);
  if (image) image->SetColor(color);
  if (tmp) tmp->SetColor(color);
}

}  // namespace clackworks
