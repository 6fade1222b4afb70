#pragma once
// The whole game scene in a headless world, driven through the pointer like a finger: taps on
// screen buttons by their event names, taps and drags on scene objects by their colliders.
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "game/app_manager.h"
#include "game/cell.h"
#include "game/events.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/lato_hanger_group.h"
#include "game/lock_area.h"
#include "game/wall_clock.h"
#include "platform/canvas/rect_transform.h"
#include "platform/packages/save_store.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "tests/support/headless_world.h"
#include "ui/ui_button.h"

namespace e2e {

class GameScene : public testing_support::HeadlessWorld {
 public:
  GameScene() { Start(); }
  // A game that saves in `dataFolder`; `now` stands in for the wall clock at the start.
  explicit GameScene(const std::filesystem::path& dataFolder,
                     std::optional<std::int64_t> now = std::nullopt) {
    Get<platform::SaveStore>().SetFolder(dataFolder);
    if (now) Get<clackworks::WallClock>().SetStart(*now);
    Start();
  }

  clackworks::AppManager& App() { return *clackworks::AppManager::Instance(); }
  clackworks::GameManager& Game() { return *clackworks::GameManager::instance; }

  // ---- Finding things as a player sees them
  template <class Widget = clackworks::UIButton> Widget* ButtonRaising(std::string_view eventName) {
    for (Widget* button : FindObjectsOfType<Widget>())
      if (button->eventName == eventName) return button;
    return nullptr;
  }
  static glm::vec2 ScreenPointOf(const platform::Component& widget) {
    return static_cast<const platform::RectTransform&>(widget.transform()).ScreenRect().Center();
  }
  // The middle of an object's collider on the screen.
  static glm::vec2 ScreenPointOf(const platform::Transform& t) {
    const auto* collider = t.sceneObject().GetComponent<platform::Collider>();
    const glm::vec3 p = collider ? collider->bounds().center : t.Position();
    return glm::vec2(platform::Camera::Main()->WorldToScreenPoint(p));
  }
  std::vector<clackworks::Cell*> Cells() { return FindObjectsOfType<clackworks::Cell>(); }
  std::vector<clackworks::LatoHanger*> OpenHangers() { return FindObjectsOfType<clackworks::LatoHanger>(); }
  std::vector<clackworks::Cell*> FilledCells() {
    std::vector<clackworks::Cell*> filled;
    for (auto* cell : Cells())
      if (cell->hasLato) filled.push_back(cell);
    return filled;
  }

  // ---- Gestures
  void TapButton(std::string_view eventName) {
    auto* button = ButtonRaising(eventName);
    ASSERT_NE(button, nullptr) << "no button raises " << eventName;
    Tap(ScreenPointOf(*button));
    Frames(2);
  }
  void TapObject(const platform::Transform& t) {
    Tap(ScreenPointOf(t));
    Frames(2);
  }
  void DragObject(const platform::Transform& from, const platform::Transform& to) {
    const glm::vec2 start = ScreenPointOf(from), end = ScreenPointOf(to);
    Press(start);
    for (int i = 1; i <= 10; ++i) MoveTo(glm::mix(start, end, static_cast<float>(i) / 10.0f));
    MoveTo(end);
    Release(end);
    Frames(2);
  }
  void Buy() { TapButton(clackworks::Events::ADD_LATOITEM); }

 private:
  void Start() {
    clackworks::content::RegisterGame(*this);
    ASSERT_TRUE(LoadScene(clackworks::content::kGameScene));
    Frames(3);
  }
};

}  // namespace e2e
