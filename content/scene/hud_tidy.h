#pragma once
// HudTidy: keeps the floating "+ $" amounts of the clacks from piling up. A toy that clacks
// again before its last amount has gone shows only the newest one: an amount that appears near
// a living one (within the reach of one toy) takes the older one's place, which goes at once.
// Neighbouring toys stand farther apart than that reach, so each keeps its own amount.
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

  void LateUpdate() override;

 private:
  struct Shown {
    platform::Ref<UIHudItem> item;
    glm::vec2 at;
  };
  std::vector<Shown> shown_;  // oldest first
};

}  // namespace clackworks::content
