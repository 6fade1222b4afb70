#pragma once
// The stage of the game scene: the main camera (tag "MainCamera", at depth 47 from the play
// plane, 45-degree field of view, with its camera rig, the post-processing volume authored with
// the Medium profile, the CameraManager and the audio listener), the lights, the sky behind the
// scene and the quiet music loop on the mixer's Music group.
#include "game/camera_manager.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

CameraManager* BuildStage(platform::World& world, GameAssets& assets);

}  // namespace clackworks::content
