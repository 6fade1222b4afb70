#pragma once
// The screen's widget areas and overlays, back to front as they are drawn:
//   Input Area         full screen, behind everything: the pointer relay (InputManager) and the
//                      click circle (UIClickCircleArea with its ring)
//   HUD Area           the floating "+ $" items of the clacks (UIHudArea, "UI Hud Item")
//   Damage Num Area    floating numbers (UIDamageNumArea, "UI Damage Num", pooled)
//   Health Bar Area    health bars over scene objects (UIHealthBarArea, "UI Health Bar", pooled)
// and, in front of the pages:
//   Pop Tip            short messages stepping up from above the buy button (UIPopTip)
//   Notification       a banner that pops in, widens, shows its text and pops out (UINotification;
//                      message "speed_up")
//   Finger             the pointer hand, shown while a finger is down (Finger)
// The areas cover the screen's rectangle; their items are anchored at its centre.
#include "game/finger.h"
#include "game/input_manager.h"
#include "tween/tween_alpha.h"
#include "ui/ui_click_circle.h"
#include "ui/ui_damage_num.h"
#include "ui/ui_health_bar_area.h"
#include "ui/ui_hud_area.h"
#include "ui/ui_notification.h"
#include "ui/ui_pop_tip.h"

namespace platform {
class World;
class Transform;
}  // namespace platform

namespace clackworks::content {

struct GameAssets;

struct ScreenAreas {
  InputManager* input = nullptr;
  UIClickCircleArea* clickCircles = nullptr;
  UIHudArea* hud = nullptr;
  UIDamageNumArea* damageNums = nullptr;
  UIHealthBarArea* healthBars = nullptr;
};

inline constexpr const char* kSpeedUpMessage = "speed_up";

ScreenAreas BuildScreenAreas(platform::World& world, platform::Transform* canvas, GameAssets& assets);
UIPopTip* BuildPopTip(platform::World& world, platform::Transform* canvas, GameAssets& assets);
UINotification* BuildNotification(platform::World& world, platform::Transform* canvas, GameAssets& assets);
// The hand and the opacity tween that shows it.
TweenAlpha* BuildFinger(platform::World& world, platform::Transform* canvas, GameAssets& assets);

}  // namespace clackworks::content
