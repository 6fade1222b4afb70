/*
 * Runs a camera rig in a headless world and checks the lens, the placing of the camera and the
 * shake. An ImpulseSource starts an impulse, the ImpulseChannel counts it while it runs, and a rig
 * with an ImpulseListener offsets the camera each frame. The recurring rule is that the offset is
 * temporary: once the impulse has ended, the camera is back at its resting place and the applied
 * offset is zero.
 */
#include "platform/render/camera_rig.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/impulse.h"
#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

class Rig : public ::testing::Test {
 protected:
  // Must stay the first member: the initialisers below create their objects in this world, and
  // members are initialised in order of declaration.
  HeadlessWorld world;
  SceneObject* cameraObject = world.Create("Main Camera");
  Camera* camera = cameraObject->AddComponent<Camera>();
  ImpulseSource* source = world.Create("explosion")->AddComponent<ImpulseSource>([](ImpulseSource& s) {
    s.amplitude = 0.5f;
    s.frequency = 10;
    s.decayTime = 0.5f;
  });

  // A rig with a listener on the camera's own object.
  CameraRig* RigOnCamera() {
    cameraObject->AddComponent<ImpulseListener>();
    return cameraObject->AddComponent<CameraRig>();
  }
};

TEST_F(Rig, LensFieldOfViewDrivesTheCameraEachFrame) {
  auto* rigObject = world.Create("rig");
  rigObject->transform().SetPosition({0, 2, -10});
  auto* rig = rigObject->AddComponent<CameraRig>([](CameraRig& r) { r.lens.fieldOfView = 45; });
  EXPECT_EQ(rig->DrivenCamera(), camera);  // found as the main camera
  world.Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
  EXPECT_EQ(camera->transform().Position(), glm::vec3(0, 2, -10));  // a rig beside the camera places it

  rig->lens.fieldOfView = 49.03f;
  // Written after the rig's value, so only a rig that sets the camera again each frame brings back
  // 49.03.
  camera->fieldOfView = 60;  // the rig wins over other writers
  world.Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 49.03f);
}

TEST_F(Rig, AnImpulseShakesTheCameraAndLeavesItExactlyAtRest) {
  // Such coordinates have no exact float form, so adding an offset and subtracting it again could
  // leave a rounding error, which the exact comparisons with rest would catch.
  cameraObject->transform().SetPosition({0.1f, 3.3f, -7.7f});
  const glm::vec3 rest = cameraObject->transform().Position();
  CameraRig* rig = RigOnCamera();
  world.Frames(2);
  EXPECT_EQ(camera->transform().Position(), rest);

  source->GenerateImpulse(2);
  float largest = 0;
  for (int frame = 0; frame < 29; ++frame) {  // within the 0.5 s decay
    world.Frames(1);
    largest = std::max(largest, glm::distance(camera->transform().Position(), rest));
  }
  EXPECT_GT(largest, 0.2f);
  // Amplitude 0.5 times strength 2 gives 1, and the shake may exceed that by at most half.
  EXPECT_LE(largest, 0.5f * 2 * 1.5f);
  // The envelope fades: the last frames before the end shake far less than the peak.
  EXPECT_LT(glm::length(rig->AppliedOffset()), largest * 0.1f);

  // These two frames carry the time past the end of the decay.
  world.Frames(2);
  EXPECT_EQ(camera->transform().Position(), rest);
  EXPECT_EQ(world.Get<ImpulseChannel>().RunningCount(), 0);
  EXPECT_EQ(rig->AppliedOffset(), glm::vec3(0));
}

TEST_F(Rig, TheShakeFollowsTheSeed) {
  auto shake = [](std::uint64_t seed) {
    HeadlessWorld w;
    // Seeded before the impulse is generated, in a world of its own, so two calls share no random
    // state and equal seeds must give identical paths.
    w.Get<RandomGenerator>().Seed(seed);
    auto* cam = w.Create("cam");
    cam->AddComponent<Camera>();
    cam->AddComponent<ImpulseListener>();
    cam->AddComponent<CameraRig>();
    auto* src = w.Create("boom")->AddComponent<ImpulseSource>();
    w.Frames(1);
    src->GenerateImpulse();
    std::vector<glm::vec3> path;
    for (int i = 0; i < 20; ++i) {
      w.Frames(1);
      path.push_back(cam->transform().Position());
    }
    return path;
  };
  EXPECT_EQ(shake(11), shake(11));
  EXPECT_NE(shake(11), shake(12));
}

TEST_F(Rig, BadImpulsesAndADisabledListenerShakeNothing) {
  const glm::vec3 rest = cameraObject->transform().Position();
  RigOnCamera();
  source->GenerateImpulse(0);
  // A NaN strength that got through would spread into the camera's position.
  source->GenerateImpulse(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(world.Get<ImpulseChannel>().RunningCount(), 0);

  cameraObject->GetComponent<ImpulseListener>()->SetEnabled(false);
  source->GenerateImpulse();
  for (int i = 0; i < 10; ++i) {
    world.Frames(1);
    EXPECT_EQ(camera->transform().Position(), rest);
  }
}

TEST_F(Rig, AShakenCameraMovedByOthersRestsAtItsNewPlace) {
  CameraRig* rig = RigOnCamera();
  world.Frames(1);
  source->GenerateImpulse();
  world.Frames(5);
  const glm::vec3 offset = rig->AppliedOffset();
  ASSERT_NE(offset, glm::vec3(0));
  // The new position includes the current offset, so the place to come to rest is (0, 10, 0)
  // without it.
  camera->transform().SetPosition(glm::vec3(0, 10, 0) + offset);  // someone moves the camera mid-shake
  // One second outlasts the 0.5 s decay. The check that follows allows a small error, since adding
  // the offset to the new position already rounds.
  world.Seconds(1);
  EXPECT_LT(glm::distance(camera->transform().Position(), glm::vec3(0, 10, 0)), 1e-5f);
  EXPECT_EQ(rig->AppliedOffset(), glm::vec3(0));
}

}  // namespace
