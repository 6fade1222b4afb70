// The camera holder: the field of view widens on screens taller than 16:9 before the first
// frame, and the instance is there for the quality levels from creation on.
#include <gtest/gtest.h>

#include "game/camera_manager.h"
#include "platform/core/facades.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameWorld;

namespace {

TEST(CameraManager, WidensTheRigFieldOfViewOnTallScreensBeforeTheFirstFrame) {
  const struct {
    int width, height;
    float fieldOfView;
  } cases[] = {
      {1080, 1920, 60.0f},   // 1.7777778 is not above 1.7778
      {1080, 2340, 49.03f},  // about 49.03
      {1080, 2400, 49.61f},  // about 49.61
      {1920, 1080, 60.0f},   // landscape
      {0, 1920, 60.0f},      // no screen: the authored value
  };
  for (const auto& c : cases) {
    GameWorld world;
    platform::Screen::SetSize(c.width, c.height);
    game_fixture::GameScene scene = world.BuildScene();
    EXPECT_EQ(CameraManager::instance, scene.cameraManager.get());
    EXPECT_EQ(scene.rig->lens.fieldOfView, 60.0f) << "adapted only before the first frame";
    world.Frames(1);
    EXPECT_NEAR(scene.rig->lens.fieldOfView, c.fieldOfView, 0.005f) << c.width << " x " << c.height;
    EXPECT_NEAR(scene.camera->fieldOfView, c.fieldOfView, 0.005f) << "the rig drives the camera";
  }
}

TEST(CameraManager, FitsTheFieldOfViewAgainWhenTheScreenChangesSize) {
  GameWorld world;
  platform::Screen::SetSize(1080, 1920);
  game_fixture::GameScene scene = world.BuildScene();
  world.Frames(1);
  EXPECT_EQ(scene.rig->lens.fieldOfView, 60.0f);
  platform::Screen::SetSize(1080, 2400);  // a taller window
  world.Frames(1);
  EXPECT_NEAR(scene.rig->lens.fieldOfView, 49.61f, 0.005f);
  platform::Screen::SetSize(1080, 1920);  // and back: the authored value, not the widened one
  world.Frames(1);
  EXPECT_EQ(scene.rig->lens.fieldOfView, 60.0f);
}

TEST(CameraManager, WithoutARigLeavesTheCameraAlone) {
  GameWorld world;
  platform::Screen::SetSize(1080, 2400);
  game_fixture::GameScene scene = world.BuildScene();
  scene.cameraManager->vc = nullptr;
  scene.rig->SetEnabled(false);
  world.Frames(1);
  EXPECT_EQ(scene.camera->fieldOfView, 60.0f);
}

}  // namespace
