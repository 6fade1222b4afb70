#pragma once
// The game's screen canvas ("Canvas": Canvas scaled from the 1080 x 1920 reference, UIGame),
// back to front: the input area and the widget areas (screen_overlays.h), the game page
// (game_page.h), the pop tip, the notification banner, the options page (options_page.h), the
// welcome-back page (welcome_page.h) and the pointer hand. Besides the widgets' own events, the
// screen wires a little feedback:
//   - a press on the buy button that cannot buy says why in a pop tip ("NEED $24", "BOARD FULL
//     - MERGE TOYS!");
//   - the speed-up button shows the banner "speed_up";
//   - the hand shows while a finger is down on the screen or a button, and fades after it lifts.
namespace platform {
class World;
}
namespace clackworks {
class UIWelcomeBack;
}

namespace clackworks::content {

struct GameAssets;

// Returns the welcome-back page, which the progress keeper opens.
UIWelcomeBack* BuildGameScreen(platform::World& world, GameAssets& assets);

}  // namespace clackworks::content
