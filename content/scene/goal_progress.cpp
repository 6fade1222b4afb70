/*
 * Drives the thin bar that shows how near the player's money is to the next purchase. Each
 * LateUpdate picks a goal from the toy price and the prices of the locks still standing, turns the
 * money into a fraction of it, and eases the drawn width towards that fraction.
 */
#include "content/scene/goal_progress.h"

#include <algorithm>
#include <vector>

#include "game/app_manager.h"
#include "game/game_manager.h"
#include "game/merge_area.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"

namespace clackworks::content {

// Searches the world once, on the first call, and includes inactive locks; NextGoal filters by
// activity each time. The flag, not an empty list, marks the search as done, so a scene without
// locks is not searched every frame.
const std::vector<platform::Ref<LockArea>>& GoalProgress::Locks() {
  if (!locksFound_) {
    for (LockArea* lock : world().FindObjectsOfType<LockArea>(true)) locks_.push_back(lock);
    locksFound_ = true;
  }
  return locks_;
}

// Returns nothing when the board is full or absent and no lock is active. With 30 in hand and
// prices of 24 and 100, 0 and 70 are left to earn, so 24 is chosen. On a tie the first one listed
// wins, which puts the toy before the locks.
std::optional<std::int32_t> GoalProgress::NextGoal(std::int32_t money) {
  std::vector<std::int32_t> prices;
  const GameManager* game = GameManager::instance.get();
  if (game && game->mergeArea && game->mergeArea->FirstFreeCell()) prices.push_back(game->costPrice);
  for (const platform::Ref<LockArea>& lock : Locks())
    if (lock && lock->sceneObject().ActiveInHierarchy()) prices.push_back(lock->cost);
  if (prices.empty()) return std::nullopt;
  // A goal already in reach wins; otherwise the one with the least still to earn.
  return *std::min_element(prices.begin(), prices.end(), [money](std::int32_t a, std::int32_t b) {
    // Widened to 64 bits so that the subtraction cannot overflow.
    const std::int64_t leftA = std::max<std::int64_t>(0, std::int64_t{a} - money);
    const std::int64_t leftB = std::max<std::int64_t>(0, std::int64_t{b} - money);
    return leftA < leftB;
  });
}

float GoalProgress::Progress(std::int32_t money) {
  const std::optional<std::int32_t> goal = NextGoal(money);
  // With no goal, or one that costs nothing, the bar counts as full; this also keeps the division
  // below away from zero.
  if (!goal || *goal <= 0) return 1;
  return std::clamp(static_cast<float>(money) / static_cast<float>(*goal), 0.0f, 1.0f);
}

void GoalProgress::LateUpdate() {
  const AppManager* app = AppManager::instance.get();
  const float progress = Progress(app ? app->Money() : 0);
  // Eased as the game's gradual changes are; a drop (a purchase) shows at once.
  const float step = std::clamp(platform::Time::UnscaledDeltaTime() * 8.0f, 0.0f, 1.0f);
  // At 60 frames a second the step is about 0.13, so a bar at 0.2 heading for 1 moves to about
  // 0.31 in one frame.
  shown_ = progress < shown_ ? progress : shown_ + (progress - shown_) * step;
  if (fill) fill->SetSizeDelta({fullWidth * shown_, fill->SizeDelta().y});
  // The colour follows the real progress, not the eased width, so it changes as soon as the goal
  // is affordable, even while the bar is still filling.
  if (fillShape) fillShape->SetColor(progress >= 1 ? reachedColor : towardColor);
}

}  // namespace clackworks::content
