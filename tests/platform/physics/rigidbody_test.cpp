/*
 * Steps rigid bodies by hand-sized frames and compares velocity, position and rotation with values
 * worked out on paper. Pushes are checked twice where timing matters: right after the call, and
 * again after world.Frames has run the physics step. The later tests turn to bookkeeping: what a
 * copied body keeps, what a joint holds once its body is destroyed, and which body a collider
 * counts as attached to while bodies and parents change.
 */
#include <cmath>

#include "platform/core/space.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace platform;
using physics_testing::PhysicsTest;

namespace {

class Bodies : public PhysicsTest {
 protected:
  // Mass is set in the AddComponent callback, and everything else keeps its default, so gravity
  // acts on the body unless a test turns it off.
  Rigidbody* Body(glm::vec3 position, float mass = 1.0f) {
    return Object("body", position)->AddComponent<Rigidbody>([&](Rigidbody& r) { r.mass = mass; });
  }
  // Compares by the distance between the two vectors, so the tolerance bounds the whole error and
  // not each axis.
  void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z;
  }
};

TEST_F(Bodies, GravityIntegratesVelocityFirstThenPosition) {
  auto* body = Body({0, 10, 0});
  // Velocity goes to -0.981 and then -1.962, and each step moves by the velocity just updated:
  // 0.0981, then 0.1962. Moving before updating would give a drop of only 0.0981 in all.
  world.Frames(2, 0.1);
  ExpectNear(body->velocity, {0, -1.962f, 0});
  ExpectNear(body->transform().Position(), {0, 10 - 0.0981f - 0.1962f, 0});

  Physics::SetGravity({0, 0, 0});
  // Overwriting the velocity also clears the fall speed, so y stays at 10 - 0.2943 while x moves
  // by 0.1.
  body->velocity = {1, 0, 0};
  world.Frames(1, 0.1);
  ExpectNear(body->transform().Position(), {0.1f, 10 - 0.2943f, 0});
}

TEST_F(Bodies, KinematicInactiveAndGravityFreeBodiesAreLeftAsTheyAre) {
  auto* kinematic = Body({0, 0, 0});
  kinematic->isKinematic = true;
  kinematic->velocity = {1, 1, 1};
  // VelocityChange acts at once on an ordinary body, so a kinematic one that took it would show it
  // in its velocity.
  kinematic->AddForce({0, 100, 0}, ForceMode::VelocityChange);
  auto* inactive = Body({5, 0, 0});
  inactive->sceneObject().SetActive(false);
  auto* floating = Body({10, 0, 0});
  floating->useGravity = false;

  world.Frames(10, 0.1);
  EXPECT_EQ(kinematic->transform().Position(), glm::vec3(0, 0, 0));
  EXPECT_EQ(kinematic->velocity, glm::vec3(1, 1, 1)) << "forces on a kinematic body are ignored";
  EXPECT_EQ(inactive->transform().Position(), glm::vec3(5, 0, 0));
  EXPECT_EQ(floating->transform().Position(), glm::vec3(10, 0, 0));
}

TEST_F(Bodies, ForceModesDifferInMassAndTiming) {
  Physics::SetGravity({0, 0, 0});
  struct Case {
    ForceMode mode;
    float before;  // velocity right after the call
    float after;   // velocity after one step of 0.1 s
  };
  const Case cases[] = {
      {ForceMode::Force, 0.0f, 0.1f},         // 2 N on 2 kg over 0.1 s
      {ForceMode::Acceleration, 0.0f, 0.2f},  // 2 m/s^2 over 0.1 s
      {ForceMode::Impulse, 1.0f, 1.0f},       // 2 N s on 2 kg
      {ForceMode::VelocityChange, 2.0f, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto* body = Body({0, 0, 0}, 2.0f);
    body->AddForce({2, 0, 0}, c.mode);
    EXPECT_NEAR(body->velocity.x, c.before, 1e-6f);
    world.Frames(1, 0.1);
    EXPECT_NEAR(body->velocity.x, c.after, 1e-6f);
    // A second step with no new call: a force still stored would raise the velocity again, for
    // example from 0.1 to 0.2 in the Force row.
    world.Frames(1, 0.1);
    EXPECT_NEAR(body->velocity.x, c.after, 1e-6f) << "a force lasts one step";
    world.DestroyImmediate(body->sceneObject());
  }
}

TEST_F(Bodies, ExplosionFallsOffLinearlyAndStopsAtTheRadius) {
  struct Case {
    float distance;
    float speed;  // impulse 10 on 1 kg, radius 5
  };
  // Speed is 10 * (1 - distance / 5): at 1 it is 8, at 4.9 it is 0.2, and from 5 outwards it stays
  // 0 instead of turning into a pull. No frame runs, so gravity adds nothing.
  const Case cases[] = {{1, 8}, {2.5f, 5}, {4.9f, 0.2f}, {5, 0}, {5.1f, 0}, {50, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    auto* body = Body({c.distance, 0, 0});
    body->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    ExpectNear(body->velocity, {c.speed, 0, 0});
    world.DestroyImmediate(body->sceneObject());
  }
  // A radius of zero pushes with the full force at any distance.
  auto* far = Body({0, 0, 100});
  far->AddExplosionForce(10, {0, 0, 0}, 0, 0, ForceMode::Impulse);
  ExpectNear(far->velocity, {0, 0, 10});
}

TEST_F(Bodies, UpwardsModifierTiltsThePushButNotItsStrength) {
  auto* body = Body({2, 0, 0});
  // The modifier lowers the point the push comes from by 2, to (0, -2, 0), so the direction is the
  // diagonal (1, 1, 0). The falloff still uses the real distance of 2, giving a strength of 6, or
  // about 4.24 on each axis.
  body->AddExplosionForce(10, {0, 0, 0}, 5, 2, ForceMode::Impulse);
  const float strength = 10 * (1 - 2.0f / 5);
  ExpectNear(body->velocity, glm::vec3(1, 1, 0) * (strength / std::sqrt(2.0f)));

  // In the plain force mode the push arrives over the next step.
  auto* later = Body({0, 3, 0});
  // Gravity would otherwise add to the velocity in the step that delivers the push.
  later->useGravity = false;
  later->AddExplosionForce(10, {0, 0, 0}, 5, 0);
  EXPECT_EQ(later->velocity, glm::vec3(0));
  world.Frames(1, 0.1);
  ExpectNear(later->velocity, {0, 10 * (1 - 3.0f / 5) * 0.1f, 0});
}

TEST_F(Bodies, AngularVelocityTurnsTheBodyAboutAWorldAxis) {
  auto* body = Body({0, 0, 0});
  body->useGravity = false;
  // Drag would slow the spin and leave the turn short of a quarter.
  body->angularDrag = 0;
  body->angularVelocity = {0, glm::pi<float>(), 0};  // half a turn a second about +y
  // Five steps of 0.1 s at pi radians a second make 90 degrees, which carries forward from +z to
  // +x. The tolerance is wider because the rotation is built up over the steps.
  world.Frames(5, 0.1);
  ExpectNear(body->transform().Forward(), {1, 0, 0}, 1e-3f);
}

TEST_F(Bodies, CopiesKeepAuthoredValuesAndJointsHoldTheirBody) {
  auto* body = Body({0, 0, 0}, 3.0f);
  body->isKinematic = true;
  body->collisionDetectionMode = CollisionDetectionMode::ContinuousSpeculative;
  auto* joint = body->sceneObject().AddComponent<Joint>([&](Joint& j) { j.connectedBody = body; });
  SceneObject* copy = world.Instantiate(body->sceneObject());
  auto* copied = copy->GetComponent<Rigidbody>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->mass, 3.0f);
  EXPECT_TRUE(copied->isKinematic);
  EXPECT_EQ(copied->collisionDetectionMode, CollisionDetectionMode::ContinuousSpeculative);
  EXPECT_EQ(physics().Bodies().size(), 2u);
  EXPECT_EQ(joint->connectedBody.get(), body);
  // Only the component is destroyed; its object and the joint live on, so the joint's reference
  // must read as empty rather than dangle. The body left in the count is the copy's.
  world.DestroyImmediate(*body);
  EXPECT_FALSE(joint->connectedBody);
  EXPECT_EQ(physics().Bodies().size(), 1u);
}

}  // namespace

namespace {

// The attached body is kept between changes; each kind of change finds it again.
TEST_F(Bodies, AttachedBodyFollowsBodiesAddedAndDestroyedAndMovesInTheTree) {
  auto* holder = Object("holder", {0, 0, 0});
  auto* part = Object("part", {1, 0, 0}, &holder->transform());
  auto* collider = part->AddComponent<SphereCollider>();
  // Asking while there is no body matters: the answer "none" must not outlast the body added next.
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);

  auto* outer = holder->AddComponent<Rigidbody>();
  EXPECT_EQ(collider->attachedRigidbody(), outer);
  // The nearest body wins, starting with the collider's own object, and destroying it falls back
  // to the one on the parent.
  auto* own = part->AddComponent<Rigidbody>();
  EXPECT_EQ(collider->attachedRigidbody(), own);
  world.DestroyImmediate(*own);
  EXPECT_EQ(collider->attachedRigidbody(), outer);

  part->transform().SetParent(nullptr);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  part->transform().SetParent(&holder->transform());
  EXPECT_EQ(collider->attachedRigidbody(), outer);

  world.Destroy(*outer);  // at the end of the frame
  // Destroy is deferred, so the body still counts until the frame has run.
  EXPECT_EQ(collider->attachedRigidbody(), outer);
  world.Frames(1);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
}

}  // namespace
