/*
 * Runs the toy shop and the effect areas of the scene, and hands the stored money to the running
 * game at the start. From then on AppManager holds the money, and buying reads and changes it
 * there. A purchase makes its checks before it touches money, price or board, so a refused one
 * changes nothing.
 */
#include "game/game_manager.h"

#include <limits>

#include "game/app_manager.h"
#include "game/data_manager.h"
#include "game/game_stats.h"
#include "game/lato_hanger_group.h"
#include "game/merge_area.h"
#include "game/sdk_manager.h"
#include "platform/core/world.h"
#include "platform/packages/publisher_sdk.h"

namespace clackworks {

platform::Ref<GameManager> GameManager::instance;

void GameManager::Awake() {
  instance = this;
  LatoStart = true;
}

void GameManager::Start() {
  world().Get<platform::PublisherSdk>().MissionStarted(1, SDKManager::MissionParams(1));
  AppManager::Instance()->SetMoney(DataManager::PlayerData().money);
}

// ---- Areas and effects

platform::Transform* GameManager::Child(platform::Ref<platform::Transform>& cache, const char* name) {
  // Searches direct children only. A missing child is not remembered, so the search runs again on
  // the next call.
  if (!cache) {
    for (platform::Transform* child : transform().Children()) {
      if (child->sceneObject().Name() == name) {
        cache = child;
        break;
      }
    }
  }
  return cache.get();
}

platform::Transform* GameManager::FxArea() {
  return instance ? instance->Child(instance->fxArea, "FX Area") : nullptr;
}

platform::Transform* GameManager::DebrisArea() {
  return instance ? instance->Child(instance->debrisArea, "Debris Area") : nullptr;
}

platform::SceneObject* GameManager::SpawnEffect(const platform::Template& effect, glm::vec3 worldPosition) {
  if (!effect.build) return nullptr;
  platform::SceneObject* made = platform::Instantiate(effect, FxArea());
  if (made) made->transform().SetPosition(worldPosition);
  return made;
}

// ---- Buying

int32_t GameManager::NextPrice(int32_t price) {
  // From 20 the price goes to 24, then 28 (28.8 truncated), then 33. Truncation also means that
  // prices from 1 to 4 do not grow.
  const float product = static_cast<float>(price) * 1.2f;
  // 2^31 is the first float past the 32-bit range (the maximum itself rounds up to it).
  if (product >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  // The minimum is exact as a float and fits the type, so this test is strict. Casting a value
  // outside the range would be undefined.
  if (product < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(product);
}

void GameManager::AddLatoItem() {
  AppManager* app = AppManager::Instance();
  if (app->Money() < costPrice) return;
  // A full board takes nothing: the money and the price stay.
  if (!mergeArea || !mergeArea->FirstFreeCell()) return;
  // Paid before the price is raised: with 50 money and a price of 20, 30 is left and the next toy
  // costs 24.
  app->SetMoney(app->Money() - costPrice);
  costPrice = NextPrice(costPrice);
  mergeArea->AddLatoItem();
  ++world().Get<GameStats>().purchases;
}

// ---- Speed-up

void GameManager::SpeedUp() {
  for (const platform::Ref<LatoHangerGroup>& group : latoHangerGroupList)
    if (group && group->sceneObject().ActiveSelf()) group->SpeedUp();
}

}  // namespace clackworks
