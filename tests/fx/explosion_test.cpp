// FXExplosion: which bodies it pushes and how hard, and the camera shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fx/fx_explosion.h"
#include "platform/core/debug_draw.h"
#include "platform/core/facades.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/impulse.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using testing_support::HeadlessWorld;

// Seeds both the global generator that the explosion draws from and a local copy, so a test can
// work out the same strengths in advance.
constexpr std::uint64_t kSeed = 1234;
constexpr float kFrame = 0.02f;

class Explosion : public ::testing::Test {
 protected:
  HeadlessWorld world;
  // Must stay below `world`: members are initialised in declaration order, and this one is created
  // in that world.
  platform::SceneObject* blast = world.Create("blast");

  // A body of mass 2 with a sphere collider of radius 0.5 at `at`, gravity off.
  platform::Rigidbody* Body(const std::string& name, glm::vec3 at, int layer = 0) {
    platform::SceneObject* object = world.Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(at);
    object->AddComponent<platform::SphereCollider>();
    return object->AddComponent<platform::Rigidbody>([](platform::Rigidbody& b) {
      b.mass = 2;
      b.useGravity = false;
    });
  }
  // Takes a plain function pointer, so the lambda passed in cannot capture; a test that needs a
  // capture calls AddComponent itself.
  FXExplosion* Add(void (*init)(FXExplosion&) = [](FXExplosion&) {}) {
    return blast->AddComponent<FXExplosion>(init);
  }
  // The velocity one frame of a push of `strength` from `centre` gives a body at `at`.
  static glm::vec3 Pushed(glm::vec3 at, glm::vec3 centre, float strength, float radius = 5,
                          float upward = 1) {
    // Falloff is linear, from 1 at the centre to 0 at the radius, while the direction is taken
    // from a point `upward` below the centre, which adds lift. A body at {1, 0, 0} pushed with 500
    // has falloff 0.8 and gains 500 * 0.8 / 2 * 0.02 = 4 units of speed, split evenly between x
    // and y. The 2 is the mass set in Body.
    const float falloff = 1.0f - glm::distance(at, centre) / radius;
    return glm::normalize(at - (centre - glm::vec3(0, upward, 0))) * strength * falloff / 2.0f * kFrame;
  }
  void ExpectVelocity(const platform::Rigidbody& body, glm::vec3 expected) {
    SCOPED_TRACE(body.sceneObject().Name());
    EXPECT_NEAR(body.velocity.x, expected.x, 1e-3f);
    EXPECT_NEAR(body.velocity.y, expected.y, 1e-3f);
    EXPECT_NEAR(body.velocity.z, expected.z, 1e-3f);
  }
};

TEST_F(Explosion, PushesBodiesInTheSphereWithFalloffAndADrawEachAndLeavesOthers) {
  platform::Rigidbody* near = Body("near", {1, 0, 0});
  platform::Rigidbody* far = Body("far", {0, 0, -4});
  // At 6 from the centre with a collider radius of 0.5, its nearest point is 5.5 away, outside the
  // radius of 5.
  platform::Rigidbody* outside = Body("outside", {0, 6, 0});
  platform::Rigidbody* masked = Body("masked", {0, 0, 2}, 3);
  platform::SceneObject* wall = world.Create("wall");  // a collider with no body
  wall->AddComponent<platform::BoxCollider>();
  FXExplosion* fx = Add([](FXExplosion& e) { e.layerMask = ~(1 << 3); });

  // Seed right before Explode, since any other draw in between would shift the sequence. The first
  // strength belongs to `near` and the second to `far`, so the test also relies on the order in
  // which the bodies are visited.
  platform::Random::InitState(kSeed);
  platform::RandomGenerator draws(kSeed);
  const float nearStrength = draws.Range(500.0f, 1000.0f);
  const float farStrength = draws.Range(500.0f, 1000.0f);
  fx->Explode();
  world.Step(kFrame);

  ExpectVelocity(*near, Pushed({1, 0, 0}, {0, 0, 0}, nearStrength));
  ExpectVelocity(*far, Pushed({0, 0, -4}, {0, 0, 0}, farStrength));
  EXPECT_EQ(outside->velocity, glm::vec3(0));
  EXPECT_EQ(masked->velocity, glm::vec3(0));
  EXPECT_GE(nearStrength, 500.0f);
  EXPECT_LE(farStrength, 1000.0f);
}

TEST_F(Explosion, ABodyIsPushedOncePerColliderInTheSphere) {
  platform::Rigidbody* body = Body("dumbbell", {2, 0, 0});
  // A child with a collider but no body of its own, so its collider counts towards the parent's
  // body. Both pushes share direction and falloff, so their strengths simply add up.
  platform::SceneObject* knob = world.Create("knob", &body->transform());
  knob->AddComponent<platform::SphereCollider>();
  FXExplosion* fx = Add();
  platform::Random::InitState(kSeed);
  platform::RandomGenerator draws(kSeed);
  const float first = draws.Range(500.0f, 1000.0f);
  const float second = draws.Range(500.0f, 1000.0f);
  fx->Explode();
  world.Step(kFrame);
  ExpectVelocity(*body, Pushed({2, 0, 0}, {0, 0, 0}, first + second));
}

TEST_F(Explosion, TheCentreIsTheOffsetInTheObjectsSpace) {
  blast->transform().SetPosition({10, 0, 0});
  blast->transform().SetEulerAngles({0, 90, 0});  // local +z is world +x
  platform::Rigidbody* atOffset = Body("at offset", {13, 0, 0});
  // The centre lands at x = 13, and this body sits at the mirrored point x = 7, which an offset
  // turned the wrong way would hit. If the offset were ignored, both bodies would be 3 away,
  // beyond the radius of 2.
  platform::Rigidbody* atObject = Body("at object", {7, 0, 0});
  Add([](FXExplosion& e) {
    e.offset = {0, 0, 3};
    e.radius = 2;
  })->Explode();
  world.Step(kFrame);
  EXPECT_GT(glm::length(atOffset->velocity), 0.0f);
  EXPECT_EQ(atObject->velocity, glm::vec3(0));
}

TEST_F(Explosion, ExplodesBeforeItsFirstFrameWhenAskedTo) {
  for (bool explodeOnStart : {true, false}) {
    SCOPED_TRACE(explodeOnStart);
    platform::Rigidbody* body = Body("crate", {0, 1, 0});
    platform::SceneObject* other = world.Create("other blast");
    other->AddComponent<FXExplosion>([&](FXExplosion& e) { e.explodeOnStart = explodeOnStart; });
    world.Frames(2);
    EXPECT_EQ(glm::length(body->velocity) > 0, explodeOnStart);
    // Both objects go before the next pass; a leftover crate would overlap the new one, and the
    // two could push each other apart without any explosion.
    world.DestroyImmediate(*other);
    world.DestroyImmediate(body->sceneObject());
  }
}

TEST_F(Explosion, ShakesTheCameraWhenItCarriesAnImpulseSourceEvenWithNothingToPush) {
  FXExplosion* fx = Add();
  fx->Explode();
  EXPECT_EQ(world.Get<platform::ImpulseChannel>().RunningCount(), 0);
  // Added after the explosion component and after its first blast, so the source has to be looked
  // up at each Explode, not once at the start.
  blast->AddComponent<platform::ImpulseSource>();
  fx->Explode();
  EXPECT_EQ(world.Get<platform::ImpulseChannel>().RunningCount(), 1);
}

TEST_F(Explosion, DrawsItsSphereInRedForTheSelection) {
  blast->transform().SetPosition({1, 2, 3});
  Add()->DrawGizmosSelected();
  const auto& lines = world.Get<platform::DebugDraw>().Lines();
  // Without this check an empty list would skip the colour checks in the loop.
  ASSERT_FALSE(lines.empty());
  float farthest = 0;
  for (const platform::DebugLine& line : lines) {
    EXPECT_EQ(line.color, glm::vec4(1, 0, 0, 1));
    farthest = std::max(farthest, glm::distance(line.from, glm::vec3(1, 2, 3)));
  }
  EXPECT_NEAR(farthest, 5.0f, 1e-4f);
  EXPECT_EQ(world.Get<platform::DebugDraw>().Color(), glm::vec4(1));  // put back
}

}  // namespace
}  // namespace clackworks
