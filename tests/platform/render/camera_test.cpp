/*
 * Checks how a Camera converts between world, viewport and screen, casts rays, builds its
 * matrices, and is chosen as the main one. The fixture gives each test a portrait screen and a
 * camera ten units behind the origin looking along +z, so a point at z = 0 has depth 10. Expected
 * values are worked out from the field of view by hand, or by converting there and back. The last
 * test changes each input in turn and compares the matrices with freshly computed ones.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "platform/render/camera.h"
#include "tests/support/headless_world.h"

using namespace platform;

namespace {

// One bound on the distance between the two points, not one for each axis.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

// A camera at (0, 0, -10) on a 1080 x 1920 screen.
class CameraSpaces : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size is set through a static call and some tests switch to landscape, so each test
    // begins by setting portrait again.
    Screen::SetSize(1080, 1920);
    auto* object = world.Create("camera");
    object->transform().SetPosition({0, 0, -10});
    camera = object->AddComponent<Camera>();
  }
  testing_support::HeadlessWorld world;
  Camera* camera = nullptr;
};

TEST_F(CameraSpaces, ViewportIsCentredOnTheForwardAxisWithYUp) {
  ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
  // Half of a 60 degree vertical field at depth 10: about 5.77 up and, at 1080 / 1920, about 3.25
  // across.
  const float halfHeight = 10 * std::tan(glm::radians(30.0f));
  const float halfWidth = halfHeight * 1080.0f / 1920.0f;
  // The full view spans 0 to 1, so an offset is divided by twice the half extent: x is 0.5 + 1 /
  // 6.5, about 0.654, and y is 0.5 + 2 / 11.5, about 0.673. The third value is the depth.
  ExpectNear(camera->WorldToViewportPoint({1, 2, 0}),
             {0.5f + 0.5f / halfWidth, 0.5f + 1.0f / halfHeight, 10});
  glm::vec3 downLeft = camera->WorldToViewportPoint({-1, -1, 0});
  EXPECT_LT(downLeft.x, 0.5f);
  EXPECT_LT(downLeft.y, 0.5f);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
  ExpectNear(camera->WorldToViewportPoint({halfWidth, halfHeight, 0}), {1, 1, 10});
}

TEST_F(CameraSpaces, WorldScreenAndViewportConvertBothWaysForAnyPose) {
  const glm::vec3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 20}, {3, -7, 1}};
  // The last pose looks away from all four points, so their depth is negative and the round trip
  // must hold there too.
  for (glm::vec3 euler : {glm::vec3(0), glm::vec3(10, 35, 0), glm::vec3(-20, 200, 15)}) {
    camera->transform().SetEulerAngles(euler);
    for (glm::vec3 p : points) {
      SCOPED_TRACE(p.x + p.y * 10 + euler.y);
      ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-3f);
      ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p, 1e-3f);
    }
  }
  // Depth is along the forward axis, not the distance.
  ExpectNear(camera->ScreenToWorldPoint({540, 960, 47}),
             camera->transform().Position() + camera->transform().Forward() * 47.0f);
}

TEST_F(CameraSpaces, RaysStartOnTheNearPlaneAndTheCentreRayLooksForward) {
  camera->transform().SetEulerAngles({0, 90, 0});  // looking along +x; its right is -z
  Ray centre = camera->ScreenPointToRay({540, 960});
  ExpectNear(centre.direction, {1, 0, 0});
  ExpectNear(centre.origin, glm::vec3(0, 0, -10) + glm::vec3(0.3f, 0, 0));
  // This point is 10 ahead and 1 towards -z, which is the camera's right here, so it falls in the
  // right half.
  EXPECT_GT(camera->WorldToViewportPoint({10, 0, -11}).x, 0.5f);

  Ray corner = camera->ViewportPointToRay({1, 1});
  EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5f);
  // Any point along the corner ray must project back to that same corner, however far out it is.
  glm::vec3 through = camera->WorldToViewportPoint(corner.GetPoint(25));
  EXPECT_NEAR(through.x, 1, 1e-4f);
  EXPECT_NEAR(through.y, 1, 1e-4f);
  // The origin's depth equals the near distance, although it lies farther than that from the
  // camera itself, being off the axis.
  EXPECT_NEAR(camera->WorldToViewportPoint(corner.origin).z, camera->nearClipPlane, 1e-4f);
}

TEST_F(CameraSpaces, ProjectionMapsNearAndFarToTheDepthRangeAndFollowsTheScreen) {
  glm::mat4 toClip = camera->ProjectionMatrix() * camera->ViewMatrix();
  glm::vec4 nearPoint = toClip * glm::vec4(0, 0, -10 + camera->nearClipPlane, 1);
  glm::vec4 farPoint = toClip * glm::vec4(0, 0, -10 + camera->farClipPlane, 1);
  // After the division by w, depth runs from -1 at the near plane to 1 at the far plane.
  EXPECT_NEAR(nearPoint.z / nearPoint.w, -1, 1e-4f);
  EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-3f);
  EXPECT_NEAR(camera->Aspect(), 0.5625f, 1e-6f);
  Screen::SetSize(1920, 1080);
  EXPECT_NEAR(camera->Aspect(), 1920.0f / 1080.0f, 1e-6f);
  camera->fieldOfView = 90;
  // At 90 degrees the half height equals the depth, so a point 10 up at depth 10 sits on the top
  // edge.
  ExpectNear(camera->WorldToViewportPoint({0, 10, 0}), {0.5f, 1, 10});
}

TEST(MainCamera, PrefersTheTaggedActiveCameraElseTheFirstActive) {
  testing_support::HeadlessWorld world;
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* plain = world.Create("plain")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), plain);
  auto* taggedObject = world.Create("main");
  taggedObject->SetTag("MainCamera");
  auto* tagged = taggedObject->AddComponent<Camera>();
  // The tag wins although the plain camera was made first.
  EXPECT_EQ(Camera::Main(), tagged);
  // A camera drops out either by its own component being disabled, as here, or by its object being
  // inactive, as with the plain one below.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), plain);
  tagged->SetEnabled(true);
  plain->sceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(world), tagged);
  world.DestroyImmediate(*taggedObject);
  // The plain camera is still inactive, so with the tagged one destroyed none is left to choose.
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace

namespace {

// The view and projection are kept between reads: each follows every change of what it is made
// of, a parent's move and the screen's shape included.
TEST_F(CameraSpaces, ViewAndProjectionFollowThePoseTheFieldOfViewAndTheScreen) {
  auto* rig = world.Create("rig");
  camera->transform().SetParent(&rig->transform());
  const auto expectFresh = [&] {
    const Transform& t = camera->transform();
    // Compared exactly with matrices built anew from the current pose, at unit scale, so a kept
    // matrix that missed a change fails.
    EXPECT_EQ(camera->ViewMatrix(), glm::inverse(TRS(t.Position(), t.Rotation(), glm::vec3(1))));
    EXPECT_EQ(camera->ProjectionMatrix(),
              glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), camera->Aspect(),
                                    camera->nearClipPlane, camera->farClipPlane));
  };
  // Reading once before any change makes the camera fill its kept matrices; otherwise the first
  // check could not catch a stale one.
  const glm::vec3 before = camera->WorldToViewportPoint({1, 2, 0});
  expectFresh();
  // Only the parent moves; the camera's own local pose stays the same, yet its view has to change.
  rig->transform().SetPosition({0, 1, 0});
  expectFresh();
  EXPECT_NE(camera->WorldToViewportPoint({1, 2, 0}), before);
  camera->transform().SetLocalRotation(EulerToQuat({0, 10, 0}));
  expectFresh();
  camera->fieldOfView = 40;
  expectFresh();
  Screen::SetSize(1920, 1080);
  expectFresh();
  camera->farClipPlane = 50;
  expectFresh();
}

}  // namespace
