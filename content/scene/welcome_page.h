#pragma once
// The welcome-back page: a sheet that slides up over the bottom band, as the options sheet does,
// when time away earned something: "WELCOME BACK", the amount ("+ $18,000"), the time away and
// a COLLECT button (UIWelcomeBack::kCollectEvent). Hidden (inactive) until the progress keeper
// opens it.
#include "game/ui_welcome_back.h"

namespace platform {
class World;
class Transform;
}  // namespace platform

namespace clackworks::content {

struct GameAssets;

inline constexpr float kWelcomeSheetHeight = 440;  // canvas units from the bottom edge: below the board

UIWelcomeBack* BuildWelcomePage(platform::World& world, platform::Transform* canvas, GameAssets& assets);

}  // namespace clackworks::content
