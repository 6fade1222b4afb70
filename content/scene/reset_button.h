#pragma once
// The options page's RESET PROGRESS button (UIResetProgress): a small red button beside the
// page's title; its first tap asks "TAP AGAIN TO CONFIRM", a second tap starts the game over.
#include "game/ui_reset_progress.h"

namespace platform {
class World;
class Transform;
}  // namespace platform

namespace clackworks::content {

struct GameAssets;

UIResetProgress* BuildResetButton(platform::World& world, platform::Transform* sheet, GameAssets& assets);

}  // namespace clackworks::content
