#include "content/scene/hud_tidy.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "game/ui_game.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"

namespace clackworks::content {
namespace {

constexpr std::uint32_t kNone = UINT32_MAX;

}  // namespace

void HudTidy::LiftToLane(UIHudItem& item, glm::vec2 at) {
  platform::RectTransform* text = item.text ? platform::RectTransformOf(item.text->sceneObject()) : nullptr;
  if (!text || lanes.empty()) return;
  if (!lanesMapped_) {  // nothing moves the camera while the amounts are tidied: once a frame
    lanesMapped_ = true;
    laneCanvas_.clear();
    for (const Lane& lane : lanes)
      laneCanvas_.push_back(
          {UIGame::WorldToCanvas({0, lane.pivotY, 0}).y, UIGame::WorldToCanvas({0, lane.laneY, 0}).y});
  }
  const Lane* row = &laneCanvas_.front();
  float nearest = 1e30f;
  for (const Lane& lane : laneCanvas_) {
    const float distance = std::abs(lane.pivotY - at.y);
    if (distance < nearest) nearest = distance, row = &lane;
  }
  text->SetAnchoredPosition({text->AnchoredPosition().x, row->laneY - at.y});
}

// Two points nearer than the reach on both axes lie in the same or neighbouring cells. A point
// that is not finite is near nothing and has no cell.
bool HudTidy::CellOf(glm::vec2 at, std::int64_t& x, std::int64_t& y) const {
  if (!(oneToyReach.x > 0 && oneToyReach.y > 0) || !std::isfinite(at.x) || !std::isfinite(at.y)) return false;
  constexpr double kFar = 1e15;  // beyond it every cell is the last one
  // Clamped before the cast, since converting a double beyond the int64 range is undefined. floor
  // keeps the cells even across zero: with a reach of 150, x = 320 gives 2 and x = -10 gives -1.
  x = static_cast<std::int64_t>(std::clamp(std::floor(double{at.x} / oneToyReach.x), -kFar, kFar));
  y = static_cast<std::int64_t>(std::clamp(std::floor(double{at.y} / oneToyReach.y), -kFar, kFar));
  return true;
}

// The mask needs a power-of-two bucket count, which BuildGrid provides. Different cells may share
// a bucket, so TakePlaceNear still compares distances.
std::uint32_t HudTidy::Bucket(std::int64_t x, std::int64_t y) const {
  const auto h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                 static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::uint32_t>((h ^ (h >> 29)) & (heads_.size() - 1));
}

void HudTidy::BuildGrid(std::size_t room) {
  gridBuilt_ = true;
  heads_.assign(std::bit_ceil(std::max<std::size_t>(2 * room, 16)), kNone);
  links_.clear();
  for (std::uint32_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].item) AddToGrid(i);
}

void HudTidy::AddToGrid(std::uint32_t index) {
  links_.resize(std::max<std::size_t>(links_.size(), index + 1), kNone);
  std::int64_t x, y;
  if (!CellOf(shown_[index].at, x, y)) return;
  std::uint32_t& head = heads_[Bucket(x, y)];
  links_[index] = head;
  head = index;
}

void HudTidy::TakePlaceNear(glm::vec2 at) {
  std::int64_t x, y;
  if (!CellOf(at, x, y)) return;
  near_.clear();
  for (std::int64_t dy = -1; dy <= 1; ++dy)
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::uint32_t i = heads_[Bucket(x + dx, y + dy)]; i != kNone; i = links_[i]) near_.push_back(i);
  // Two of the nine cells can share a bucket, which lists its amounts twice. Sorting for unique
  // also puts the oldest first.
  std::sort(near_.begin(), near_.end());
  near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
  for (std::uint32_t i : near_) {
    Shown& older = shown_[i];
    const glm::vec2 apart = glm::abs(older.at - at);
    if (older.item && apart.x < oneToyReach.x && apart.y < oneToyReach.y) {
      platform::Destroy(older.item->sceneObject());
      // Only the reference is cleared; the entry stays until the next frame's trim, so the grid's
      // indices remain valid.
      older.item = nullptr;
    }
  }
}

void HudTidy::LateUpdate() {
  lanesMapped_ = false;
  // The known amounts come in the order they were shown, so each is met at `next`; only the
  // entries from `next` on are searched for the others (those before it were met already).
  const std::vector<platform::Transform*>& children = transform().Children();
  std::size_t next = 0, gone = 0;
  for (platform::Transform* child : children) {
    for (; next < shown_.size() && !shown_[next].item; ++next) ++gone;
    if (next < shown_.size() && shown_[next].child == child) {
      ++next;
      continue;
    }
    UIHudItem* item = child->sceneObject().GetComponent<UIHudItem>();
    if (!item) continue;
    const auto known = [item](const Shown& s) { return s.item.get() == item; };
    if (std::any_of(shown_.begin() + static_cast<std::ptrdiff_t>(std::min(next, shown_.size())), shown_.end(),
                    known))
      continue;
    const platform::RectTransform* rect = platform::RectTransformOf(child->sceneObject());
    const glm::vec2 at = rect ? rect->AnchoredPosition() : glm::vec2(0);
    if (!gridBuilt_ || 2 * (shown_.size() + 1) > heads_.size()) BuildGrid(shown_.size() + children.size());
    TakePlaceNear(at);
    LiftToLane(*item, at);
    shown_.push_back({item, child, at});
    AddToGrid(static_cast<std::uint32_t>(shown_.size() - 1));
  }
  // Gone amounts keep their entries (and their places in the grid), skipped, until the walk finds
  // them half of the list: then it closes up, and the grid is made again when next needed.
  for (std::size_t i = next; i < shown_.size(); ++i) gone += !shown_[i].item;
  if (gone * 2 > shown_.size()) {
    std::erase_if(shown_, [](const Shown& s) { return !s.item; });
    gridBuilt_ = false;
  }
}

}  // namespace clackworks::content
