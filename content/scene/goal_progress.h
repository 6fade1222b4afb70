#pragma once
// GoalProgress: a thin bar under the money counter that fills toward the next goal, the nearer
// of the next toy (while the board has a free cell) and the cheapest lock still closed. Money
// over its price fills it; once the goal can be paid the bar is full and turns green. With no
// goal left (board full, every row open) it stays full.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "content/canvas_kit.h"
#include "game/lock_area.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks::content {

class GoalProgress : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> fill;  // anchored at the track's left edge
  platform::Ref<platform::ProceduralImage> fillShape;
  float fullWidth = 100;  // the fill's width at the goal, canvas units
  glm::vec4 towardColor = kGold;
  glm::vec4 reachedColor = kReachGreen;

  // The price of the nearest goal the player cannot pay yet, or of one that can be paid now
  // (then the goal is reached); none when nothing is left to buy.
  std::optional<std::int32_t> NextGoal(std::int32_t money);
  // Money over the next goal's price, 0..1 (1 with no goal).
  float Progress(std::int32_t money);

  void LateUpdate() override;

 private:
  // The scene's locks, found once (the scene makes no new ones); a lock shown is still closed.
  const std::vector<platform::Ref<LockArea>>& Locks();

  std::vector<platform::Ref<LockArea>> locks_;
  bool locksFound_ = false;
  float shown_ = 0;  // the fill shown, easing toward the progress
};

}  // namespace clackworks::content
