/*
 * Builds the game world that content tests run on and looks things up in it. The constructor
 * registers the content before loading the scene by name, and the lookups need that loaded scene.
 * They return borrowed pointers, which the scene's objects own.
 */
#include "tests/content/content_fixture.h"

#include "content/game_content.h"

namespace content_fixture {
namespace {

// Searches depth first and tests the object itself before its children, so with duplicate names
// the first in that order wins.
platform::SceneObject* Below(platform::SceneObject& object, std::string_view name) {
  if (object.Name() == name) return &object;
  for (platform::Transform* child : object.transform().Children())
    if (platform::SceneObject* found = Below(child->sceneObject(), name)) return found;
  return nullptr;
}

}  // namespace

GameWorld::GameWorld() {
  clackworks::content::RegisterGame(*this);
  LoadScene(clackworks::content::kGameScene);
}

std::vector<clackworks::LatoHangerGroup*> GameWorld::Groups() {
  std::vector<clackworks::LatoHangerGroup*> groups;
  for (auto& group : Game().latoHangerGroupList) groups.push_back(group.get());
  return groups;
}

std::vector<clackworks::Cell*> GameWorld::Cells() {
  std::vector<clackworks::Cell*> cells;
  for (auto& cell : Game().mergeArea->cellList) cells.push_back(cell.get());
  return cells;
}

platform::SceneObject* GameWorld::Named(std::string_view name) {
  for (platform::SceneObject* root : Roots())
    if (platform::SceneObject* found = Below(*root, name)) return found;
  return nullptr;
}

glm::vec2 GameWorld::ScreenPoint(glm::vec3 world) {
  platform::Camera* camera = platform::Camera::Main(*this);
  // Without a main camera the result is (0, 0), which looks the same as the bottom-left pixel.
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

glm::vec2 GameWorld::ScreenCenter(const platform::SceneObject& element) {
  const platform::RectTransform* rect = platform::RectTransformOf(element);
  return rect ? rect->ScreenRect().Center() : glm::vec2(0);
}

}  // namespace content_fixture
