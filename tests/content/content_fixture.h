#pragma once
// The game as the app runs it: a headless world with the game's content registered and the game
// scene loaded (nothing has run yet), plus helpers that read the scene and drive it the way a
// player does, with pixel positions on the 1080 x 1920 reference screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/app_manager.h"
#include "game/cell.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "game/lato_group_line.h"
#include "game/lato_hanger.h"
#include "game/lato_hanger_group.h"
#include "game/lock_area.h"
#include "game/merge_area.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "tests/support/headless_world.h"

namespace content_fixture {

class GameWorld : public testing_support::HeadlessWorld {
 public:
  GameWorld();

  clackworks::GameManager& Game() { return *clackworks::GameManager::instance; }
  int Money() { return clackworks::AppManager::Instance()->Money(); }
  void SetMoney(int money) { clackworks::AppManager::Instance()->SetMoney(money); }

  // Hanger groups top row first, including the locked (inactive) ones.
  std::vector<clackworks::LatoHangerGroup*> Groups();
  std::vector<clackworks::Cell*> Cells();
  std::vector<clackworks::LockArea*> Locks() { return FindObjectsOfType<clackworks::LockArea>(true); }

  // The object named `name` anywhere below the scene roots, inactive ones included.
  platform::SceneObject* Named(std::string_view name);

  // The screen pixel (origin bottom-left) of a world point.
  glm::vec2 ScreenPoint(glm::vec3 world);
  // The centre of a screen element's rectangle, in pixels.
  glm::vec2 ScreenCenter(const platform::SceneObject& element);
};

}  // namespace content_fixture
