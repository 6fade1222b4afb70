#pragma once
// The game page: the overlay shown while the options are closed.
//   Top Bar     the money counter: a dark pill with the coin and the count (UICounter: a pop
//               when it rises, with the coin sound; a dip when it falls), and a hint line below
//   Bottom Bar  three buttons in the band below the board, where no collider stands:
//               the speed-up (SPEED_UP), the buy button with its price and affordability tint
//               (ADD_LATOITEM, UIButtonColorChange) and the options button (UI_OPTIONS_OPEN)
// Closing the page slides the bottom bar away (the options sheet takes its place); opening it
// slides the bar back.
#include "game/ui_counter.h"
#include "ui/ui_button.h"
#include "ui/ui_page.h"

namespace platform {
class World;
class Transform;
}  // namespace platform

namespace clackworks::content {

struct GameAssets;

struct GamePage {
  UIPage* page = nullptr;
  UICounter* counter = nullptr;
  UIButton* speedUp = nullptr;
  UIButton* buy = nullptr;
  UIButton* options = nullptr;
};

GamePage BuildGamePage(platform::World& world, platform::Transform* canvas, GameAssets& assets);

}  // namespace clackworks::content
