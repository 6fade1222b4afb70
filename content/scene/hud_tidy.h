#pragma once
// HudTidy: keeps the floating "+ $" amounts of the clacks tidy.
//   - One amount per toy: an amount that appears near a living one (within the reach of one toy)
//     takes the older one's place, which goes at once. Neighbouring toys stand farther apart
//     than that reach, so each keeps its own amount.
//   - Above the toys: a clack happens where the spheres meet, below or above the pivot, and the
//     spheres swing on through that point; each amount's text is lifted to its row's lane, a
//     line just above the highest the row's spheres reach, so the spheres never pass over it.
// A frame costs one walk over the HUD's children; a new amount looks only at the amounts in the
// grid cells (one reach wide) around its own. The grid is kept from frame to frame.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "ui/ui_hud_item.h"

namespace clackworks::content {

class HudTidy : public platform::Component {
 public:
  // How near two amounts' points are to count as one toy's, in canvas units (toys on a row
  // stand 246 apart, rows 280).
  glm::vec2 oneToyReach{150, 170};
  // Each row: the world height of its pivots and of its amounts' lane.
  struct Lane {
    float pivotY;
    float laneY;
  };
  std::vector<Lane> lanes;

  void LateUpdate() override;

 private:
  struct Shown {
    platform::Ref<UIHudItem> item;
    const platform::Transform* child;  // the item's object, met again among the children
    glm::vec2 at;
  };
  void LiftToLane(UIHudItem& item, glm::vec2 at);
  // Removes the amounts within reach of `at` that are older than the newest, in the order shown.
  void TakePlaceNear(glm::vec2 at);
  void BuildGrid(std::size_t room);
  void AddToGrid(std::uint32_t index);
  std::uint32_t Bucket(std::int64_t x, std::int64_t y) const;
  bool CellOf(glm::vec2 at, std::int64_t& x, std::int64_t& y) const;

  std::vector<Shown> shown_;  // oldest first; a gone one reads null until the list closes up
  // The grid: a chained hash of cells, one head per bucket and one link per shown amount.
  std::vector<std::uint32_t> heads_, links_, near_;
  bool gridBuilt_ = false;
  // The lanes in canvas units, mapped once in a frame that shows a new amount.
  std::vector<Lane> laneCanvas_;
  bool lanesMapped_ = false;
};

}  // namespace clackworks::content
