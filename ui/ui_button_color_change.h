#pragma once
// UIButtonColorChange: the tint and the price label of the buy button, refreshed every frame
// (CheckEnable) from the game controller's buy price and the player's money:
//   - the label shows "$" and the highest price seen so far, so it never goes down;
//   - the tint is enableColor while the money is at least the current price, else unableColor,
//     set on mp, image and tmp in that order.
// Before its first frame both colours are made opaque.
#include <glm/glm.hpp>

#include "platform/canvas/image.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class UIButtonColorChange : public platform::Component {
 public:
  glm::vec4 enableColor{1, 1, 1, 1};           // the player can afford the price
  glm::vec4 unableColor{0.5f, 0.5f, 0.5f, 1};  // the player cannot
  platform::Ref<platform::ProceduralImage> mp;
  platform::Ref<platform::Image> image;
  platform::Ref<platform::TextLabel> tmp;
  platform::Ref<platform::TextLabel> costText;  // "$" and the price

 private:
  int cost = 0;  // the highest price shown so far

 public:
  // Without a game controller in the scene nothing changes.
  void CheckEnable();

  void Start() override;
  void Update() override { CheckEnable(); }
};

}  // namespace clackworks
