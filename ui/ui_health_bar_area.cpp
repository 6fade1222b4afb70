/*
 * Takes a bar from the pool and points its anchor at the target, replacing whatever target and
 * offset its last use left; a bar without an anchor is still returned, just not bound.
 */
#include "ui/ui_health_bar_area.h"

#include "platform/packages/pool_manager.h"
#include "ui/ui_health_bar.h"
#include "ui/ui_scene_anchor.h"

namespace clackworks {

UIHealthBarHUD* UIHealthBarArea::AddHealthBar(platform::Transform* target, glm::vec3 offset) {
  if (!healthBarPrefab.build) return nullptr;
  platform::SceneObject* made = platform::PoolManager::Instance().Spawn(healthBarPrefab, &transform());
  if (!made) return nullptr;
  if (UISceneAnchor* anchor = made->GetComponent<UISceneAnchor>()) {
    anchor->target = target;
    anchor->sceneOffset = offset;
  }
  return made->GetComponent<UIHealthBarHUD>();
}

}  // namespace clackworks
