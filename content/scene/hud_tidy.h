#pragma once
// HudTidy: keeps the floating "+ $" amounts of the clacks tidy.
//   - One amount per toy: an amount that appears near a living one (within the reach of one toy)
//     takes the older one's place, which goes at once. Neighbouring toys stand farther apart
//     than that reach, so each keeps its own amount.
//   - Above the toys: a clack happens where the spheres meet, below or above the pivot, and the
//     spheres swing on through that point; each amount's text is lifted to its row's lane, a
//     line just above the highest the row's spheres reach, so the spheres never pass over it.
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
    glm::vec2 at;
  };
  void LiftToLane(UIHudItem& item, glm::vec2 at) const;

  std::vector<Shown> shown_;  // oldest first
};

}  // namespace clackworks::content
