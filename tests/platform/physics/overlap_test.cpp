/*
 * Checks overlap queries, world bounds, closest points and the lookup from collider to body on
 * primitive shapes in a headless world. Objects are moved, scaled, turned or switched off after
 * creation and then queried with no Update between, so the answers have to follow the current
 * transform and state.
 */
#include <cmath>

#include "platform/physics/rigidbody.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace platform;
using physics_testing::PhysicsTest;

namespace {

class Overlap : public PhysicsTest {};

TEST_F(Overlap, SphereFindsTouchingCollidersOnTheMaskedLayersInOrderOfActivation) {
  auto* box = Box("box", {3, 0, 0});        // face at x = 2.5
  auto* ball = Sphere("ball", {-2, 0, 0});  // surface at x = -1.5
  Sphere("away", {0, 5, 0});
  auto* layered = Sphere("layered", {0, 0, 1.5f});
  layered->sceneObject().SetLayer(4);
  auto* hidden = Sphere("hidden", {0, 0, 0});
  hidden->sceneObject().SetActive(false);

  // The box face lies at exactly 2.5, so touching counts as overlap. The inactive sphere is left
  // out although it sits at the centre of the query.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.5f), (std::vector<Collider*>{box, ball, layered}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.5f, ~(1 << 4)), (std::vector<Collider*>{box, ball}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.4f, 1 << 4), (std::vector<Collider*>{layered}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
}

TEST_F(Overlap, BoundsFollowScaleAndRotation) {
  auto* box = Box("box", {1, 2, 3}, {2, 4, 6});
  box->transform().SetLocalScale({1, 0.5f, 1});
  Bounds b = box->bounds();
  EXPECT_NEAR(glm::distance(b.center, glm::vec3(1, 2, 3)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(b.Size(), glm::vec3(2, 2, 6)), 0, 1e-5f);

  box->transform().SetEulerAngles({0, 90, 0});  // x and z swap
  EXPECT_NEAR(glm::distance(box->bounds().Size(), glm::vec3(6, 2, 2)), 0, 1e-4f);
  box->transform().SetEulerAngles({0, 45, 0});
  // Turned by 45 degrees, both horizontal sides of 2 and 6 project onto each axis: 8 / 1.414 is
  // about 5.66.
  const float diagonal = (2 + 6) / std::sqrt(2.0f);
  EXPECT_NEAR(glm::distance(box->bounds().Size(), glm::vec3(diagonal, 2, diagonal)), 0, 1e-4f);

  auto* capsule = Object("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
    // Direction 2 lays the capsule along z. The height includes the round caps, so the length is
    // 3, not 3 plus two radii.
    c.direction = 2;
    c.height = 3;
    c.radius = 0.5f;
  });
  EXPECT_NEAR(glm::distance(capsule->bounds().Size(), glm::vec3(1, 1, 3)), 0, 1e-5f);
  auto* ball = Sphere("ball", {0, 0, 0}, 0.5f);
  // A sphere stays round under uneven scale: the largest absolute factor, 3, applies to all axes,
  // giving a diameter of 2 * 0.5 * 3 = 3.
  ball->transform().SetLocalScale({1, -3, 2});
  EXPECT_NEAR(glm::distance(ball->bounds().Size(), glm::vec3(3, 3, 3)), 0, 1e-5f);
}

TEST_F(Overlap, ClosestPointIsOnTheSurfaceOrThePointItself) {
  auto* ball = Sphere("ball", {0, 0, 0}, 1.0f);
  EXPECT_NEAR(glm::distance(ball->ClosestPoint({3, 0, 0}), glm::vec3(1, 0, 0)), 0, 1e-5f);
  EXPECT_EQ(ball->ClosestPoint({0.2f, 0.1f, 0}), glm::vec3(0.2f, 0.1f, 0));

  auto* box = Box("box", {10, 0, 0}, {2, 2, 2});
  box->transform().SetEulerAngles({0, 0, 45});
  glm::vec3 p = box->ClosestPoint({10, 5, 0});  // straight above: the top corner of the turned box
  EXPECT_NEAR(glm::distance(p, glm::vec3(10, std::sqrt(2.0f), 0)), 0, 1e-4f);
}

TEST_F(Overlap, AttachedRigidbodyIsOnTheObjectOrAnAncestor) {
  auto* root = Object("root", {0, 0, 0});
  auto* body = root->AddComponent<Rigidbody>();
  auto* child = Object("child", {0, 0, 0}, &root->transform());
  auto* collider = child->AddComponent<SphereCollider>();
  EXPECT_EQ(collider->attachedRigidbody(), body);
  EXPECT_EQ(Sphere("loose", {0, 10, 0})->attachedRigidbody(), nullptr);
  RaycastHit hit;
  // The loose sphere is at height 10, so the ray meets the child's collider and the hit has to
  // report the body on the parent.
  ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10.0f, kAllLayers, &hit));
  EXPECT_NE(hit.rigidbody(), nullptr);
}

}  // namespace
