#pragma once
// The game as the app runs it: a headless world with the game's content registered and the game
// scene loaded (nothing has run yet), plus helpers that read the scene and drive it the way a
// player does, with pixel positions on the 1080 x 1920 reference screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/game_content.h"
#include "game/app_manager.h"
#include "game/cell.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/lato_group_line.h"
#include "game/lato_hanger_group.h"
#include "game/lock_area.h"
#include "game/merge_area.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "tests/support/headless_world.h"

namespace content_fixture {

class GameWorld : public testing_support::HeadlessWorld {
 public:
  GameWorld() {
    clackworks::content::RegisterGame(*this);
    LoadScene(clackworks::content::kGameScene);
  }

  clackworks::GameManager& Game() { return *clackworks::GameManager::instance; }
  int Money() { return clackworks::AppManager::Instance()->Money(); }
  void SetMoney(int money) { clackworks::AppManager::Instance()->SetMoney(money); }

  // Hanger groups top row first, including the locked (inactive) ones.
  std::vector<clackworks::LatoHangerGroup*> Groups() {
    std::vector<clackworks::LatoHangerGroup*> groups;
    for (auto& group : Game().latoHangerGroupList) groups.push_back(group.get());
    return groups;
  }
  std::vector<clackworks::Cell*> Cells() {
    std::vector<clackworks::Cell*> cells;
    for (auto& cell : Game().mergeArea->cellList) cells.push_back(cell.get());
    return cells;
  }
  std::vector<clackworks::LockArea*> Locks() { return FindObjectsOfType<clackworks::LockArea>(true); }

  // The object named `name` anywhere below the scene roots, inactive ones included.
  platform::SceneObject* Named(std::string_view name) {
    for (platform::SceneObject* root : Roots())
      if (platform::SceneObject* found = Below(*root, name)) return found;
    return nullptr;
  }

  // The screen pixel (origin bottom-left) of a world point.
  glm::vec2 ScreenPoint(glm::vec3 world) {
    platform::Camera* camera = platform::Camera::Main(*this);
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
  }
  // The centre of a screen element's rectangle, in pixels.
  glm::vec2 ScreenCenter(const platform::SceneObject& element) {
    const platform::RectTransform* rect = platform::RectTransformOf(element);
    return rect ? rect->ScreenRect().Center() : glm::vec2(0);
  }

 private:
  static platform::SceneObject* Below(platform::SceneObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (platform::Transform* child : object.transform().Children())
      if (platform::SceneObject* found = Below(child->sceneObject(), name)) return found;
    return nullptr;
  }
};

}  // namespace content_fixture
