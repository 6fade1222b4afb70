#pragma once
// The options page: a sheet (bottom_sheet.h) that slides up over the bottom band of the screen
// (where no collider stands, so its controls never sit over the scene's colliders), with the
// sound, music and haptics switches, the quality selector ("Low", "Medium", "High", "Ultra"),
// RESET PROGRESS (reset_button.h) and a close button.
// It is hidden (inactive) until the first UI_OPTIONS_OPEN; UIOptions then shows the stored
// settings. The controls carry the event names the settings wiring and the game screen listen
// for.
#include "ui/ui_options.h"
#include "ui/ui_page.h"

namespace platform {
class World;
class Transform;
}  // namespace platform

namespace clackworks::content {

struct GameAssets;

inline constexpr float kOptionsSheetHeight = 440;  // canvas units, from the bottom edge: below the board

UIPage* BuildOptionsPage(platform::World& world, platform::Transform* canvas, GameAssets& assets);

}  // namespace clackworks::content
