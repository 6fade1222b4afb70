/*
 * Keeps a board cell's flag and its toy slot in step by sending every change through SetSlot. Toys
 * arrive as levels: the dragged object is only read, and the cell shows its own slot with that
 * level.
 */
#include "game/cell.h"

#include <limits>

#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/game_stats.h"
#include "game/lato.h"
#include "platform/core/world.h"

namespace clackworks {

namespace {
const Lato* LatoOn(const platform::SceneObject* item) { return item ? item->GetComponent<Lato>() : nullptr; }
}  // namespace

int32_t Cell::GetItemLevel() const { return lato ? lato->Level() : 0; }

void Cell::SetSlot(bool shown, int32_t level) {
  hasLato = shown;
  if (!lato) return;
  // Hiding leaves the level alone, so an empty cell still reports its last one.
  if (shown) lato->SetLevel(level);
  lato->sceneObject().SetActive(shown);
}

void Cell::SpawnMergeEffect() const {
  const glm::vec3 at = transform().Position();
  GameManager::SpawnEffect(DataManager::PrefabCategory().mergeFxPrefab, {at.x, at.y, -1.5f});
}

void Cell::AddItem() {
  hasLato = true;
  SpawnMergeEffect();
  SetSlot(true, 0);
}

void Cell::ShowItem(const platform::SceneObject* item) {
  if (const Lato* toy = LatoOn(item)) ShowLevel(toy->Level());
}

void Cell::ShowLevel(int32_t level) { SetSlot(true, level); }

void Cell::HideItem() { SetSlot(false, 0); }

// Does not look at hasLato, so the caller must first check that the cell is occupied.
bool Cell::TryMergeItem(const platform::SceneObject* item) {
  const Lato* toy = LatoOn(item);
  const int32_t level = GetItemLevel();
  if (!toy || toy->Level() != level) return false;
  SpawnMergeEffect();
  // Two level-3 toys ask for level 4; at the 32-bit maximum the level stays, as adding 1 would
  // overflow.
  SetSlot(true, level < std::numeric_limits<int32_t>::max() ? level + 1 : level);
  ++world().Get<GameStats>().merges;
  return true;
}

}  // namespace clackworks
