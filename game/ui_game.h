#pragma once
// UIGame: the controller of the game's screen canvas. It holds the pages and widget areas of the
// screen, opens and closes the options page, keeps the money counter in step with the player's
// money, forwards the buy and speed-up buttons to the game controller, and maps world points to
// canvas points for every widget that follows something in the scene.
//
// At creation it stores `instance` and subscribes, in this order:
//   UI_OPTIONS_OPEN   pageGame.Out(), pageOptions.In()
//   UI_OPTIONS_CLOSE  pageGame.In(),  pageOptions.Out()
//   MONEY_CHANGED     money.Count = AppManager money
//   ADD_LATOITEM      GameManager::instance->AddLatoItem()
//   SPEED_UP          GameManager::instance->SpeedUp()
//
//   glm::vec2 at = UIGame::WorldToCanvas(lato.transform().Position());  // from the screen centre
#include <glm/glm.hpp>

#include "game/ui_counter.h"
#include "platform/canvas/rect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/bounds.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "ui/ui_health_bar_area.h"
#include "ui/ui_hud_area.h"
#include "ui/ui_notification.h"
#include "ui/ui_page.h"
#include "ui/ui_pop_tip.h"

namespace clackworks {

class UIGame : public platform::Component {
 public:
  static platform::Ref<UIGame> instance;

  // ---- Fields, in declared order (all authored)
  platform::Ref<platform::RectTransform> areaAdapter;  // a layout area; no game logic uses it
  platform::Ref<UIPage> pageMenu;
  platform::Ref<UIPage> pageOptions;  // the options page
  platform::Ref<UIPage> pageShop;
  platform::Ref<UIPage> pageGame;  // shown while the options page is closed
  platform::Ref<UIPage> pagePause;
  platform::Ref<UIPage> pageFailed;
  platform::Ref<UIPage> pageSucceeded;
  platform::Ref<UIPage> pageAdFailed;
  platform::Ref<UIPopTip> popTip;
  platform::Ref<UINotification> notification;
  platform::Ref<UIHudArea> areaHud;  // floating "+ $" items of the clacks
  platform::Ref<UIHealthBarArea> areaHealthBar;
  platform::Ref<UICounter> money;  // the money counter

  // A world point as a canvas point relative to the centre of the screen's rectangle: the
  // viewport position in the CameraManager's main camera scaled to the rectangle's size. Zero
  // without a screen or a camera.
  static glm::vec2 WorldToCanvas(glm::vec3 worldPosition);
  // The canvas rectangle covering the eight corners of a world box.
  static platform::Rect WorldToCanvas(const platform::Bounds& bounds);

  // ---- Handlers of the five events
  void OpenOptions();
  void CloseOptions();
  void RefreshMoney();
  void Buy();
  void SpeedUp();

  void Awake() override;
};

}  // namespace clackworks
