#include "game/ui_game.h"

#include "game/app_manager.h"
#include "game/camera_manager.h"
#include "game/events.h"
#include "game/game_manager.h"
#include "platform/core/facades.h"
#include "platform/packages/event_bus.h"
#include "platform/render/camera.h"
#include "ui/world_to_canvas.h"

namespace clackworks {
namespace {

// The camera the screen maps through (the CameraManager's, else the scene's main camera) and
// the size of the screen's rectangle; null without a screen, a rectangle or a camera.
const platform::Camera* ScreenMapping(glm::vec2& size) {
  if (!UIGame::instance) return nullptr;
  const platform::RectTransform* rect = platform::RectTransformOf(UIGame::instance->sceneObject());
  if (!rect) return nullptr;
  size = rect->Size();
  if (CameraManager::instance && CameraManager::instance->main) return CameraManager::instance->main.get();
  return platform::Camera::Main();
}

}  // namespace

platform::Ref<UIGame> UIGame::instance;

void UIGame::Awake() {
  instance = this;
  platform::EventBus& bus = world().Get<platform::EventBus>();
  // The handlers go through the instance handle, so a raise after the screen is gone does nothing.
  const platform::Ref<UIGame> self = this;
  auto handler = [self](void (UIGame::*step)()) {
    return [self, step] {
      if (UIGame* screen = self.get()) (screen->*step)();
    };
  };
  bus.Subscribe(Events::UI_OPTIONS_OPEN, handler(&UIGame::OpenOptions), "");
  bus.Subscribe(Events::UI_OPTIONS_CLOSE, handler(&UIGame::CloseOptions), "");
  bus.Subscribe(Events::MONEY_CHANGED, handler(&UIGame::RefreshMoney), "");
  bus.Subscribe(Events::ADD_LATOITEM, handler(&UIGame::Buy), "");
  bus.Subscribe(Events::SPEED_UP, handler(&UIGame::SpeedUp), "");
}

void UIGame::OpenOptions() {
  if (pageGame) pageGame->Out();
  if (pageOptions) pageOptions->In();
}

void UIGame::CloseOptions() {
  if (pageGame) pageGame->In();
  if (pageOptions) pageOptions->Out();
}

void UIGame::RefreshMoney() {
  AppManager* app = AppManager::Instance();
  if (money && app) money->SetCount(app->Money());
}

void UIGame::Buy() {
  if (GameManager::instance) GameManager::instance->AddLatoItem();
}

void UIGame::SpeedUp() {
  if (GameManager::instance) GameManager::instance->SpeedUp();
}

glm::vec2 UIGame::WorldToCanvas(glm::vec3 worldPosition) {
  glm::vec2 size(0);
  const platform::Camera* camera = ScreenMapping(size);
  return camera ? ::clackworks::WorldToCanvas(*camera, size, worldPosition) : glm::vec2(0);
}

platform::Rect UIGame::WorldToCanvas(const platform::Bounds& bounds) {
  glm::vec2 size(0);
  const platform::Camera* camera = ScreenMapping(size);
  return camera ? ::clackworks::WorldToCanvas(*camera, size, bounds) : platform::Rect{};
}

}  // namespace clackworks
