#pragma once
// The game's content: everything authored, registered with a world in one call.
//
//   platform::World world;
//   clackworks::content::RegisterGame(world);
//   world.LoadScene(clackworks::content::kGameScene);
//
// RegisterGame defines the layers and their collision matrix, makes the shared assets (data
// assets, materials, sprites, mixer, sounds), registers every resource template ("SYS Data
// Manager", "SYS App Manager", "SYS Haptic Manager", "SYS Audio Manager", "SYS Pool Manager"),
// the effect and screen item templates, fills PrefabCategory and registers the scene "Game".
// Calling it again on the same world changes nothing.
#include <string_view>

namespace platform {
class World;
}

namespace clackworks::content {

inline constexpr std::string_view kGameScene = "Game";

void RegisterGame(platform::World& world);

}  // namespace clackworks::content
