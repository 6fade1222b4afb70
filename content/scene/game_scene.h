#pragma once
// The game scene, portrait for the 1080 x 1920 reference (see scene_layout.h for where things
// stand): the stage (camera, lights, sky, music), the SDK manager, the game controller with its
// "FX Area" and "Debris Area", three rows of hangers (two behind locks), the merge board, the
// drag controller, the screen and the progress keeper (the saved game and time away).
namespace platform {
class World;
}

namespace clackworks::content {

void BuildGameScene(platform::World& world);

}  // namespace clackworks::content
