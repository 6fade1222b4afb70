// The broad phase of trigger contacts leaves out colliders by a cheap box around them; a
// collider whose volume just reaches a trigger must still be paired, however it is turned,
// scaled or far from the origin. Poses on both sides of touching, checked against the exact
// shape test.
#include <random>

#include "platform/physics/shape.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace platform;
using physics_testing::PhysicsTest;

namespace {

class TriggerBroadPhase : public PhysicsTest {};

TEST_F(TriggerBroadPhase, PairsExactlyTheCollidersWhoseVolumesTouchATrigger) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (const float far : {0.0f, 5000.0f}) {
    const glm::vec3 origin(far, -far, far * 0.5f);
    SphereCollider* trigger = Sphere("trigger", origin, 1.0f, true);
    // A parent that turns and scales unevenly, so the box's bounds are not its own size.
    SceneObject* holder = Object("holder", origin);
    holder->transform().SetLocalScale({1.5f, 0.5f, 1.0f});
    int touching = 0, apart = 0;
    for (int pose = 0; pose < 150; ++pose) {
      SceneObject* boxObject = Object("box", origin, &holder->transform());
      auto* box = boxObject->AddComponent<BoxCollider>([&](BoxCollider& c) { c.size = {2.0f, 0.2f, 0.6f}; });
      auto* ball = Sphere("ball", origin, 0.3f);
      // Near the distance at which each just touches the trigger, mostly along one axis, where
      // a box around the collider that is too small would leave it out.
      glm::vec3 direction(0.15f * unit(random), 0.15f * unit(random), 0.15f * unit(random));
      direction[pose % 3] = pose % 2 ? 1.0f : -1.0f;
      direction = glm::normalize(direction);
      holder->transform().SetLocalRotation(
          glm::normalize(glm::quat(1, unit(random), unit(random), unit(random))));
      boxObject->transform().SetPosition(origin + direction * (2.0f + 0.6f * unit(random)));
      ball->transform().SetLocalScale(glm::vec3(2.0f));
      ball->transform().SetPosition(origin - direction * (1.6f + 0.1f * unit(random)));
      world.Frames(1);
      for (const Collider* other : {static_cast<const Collider*>(box), static_cast<const Collider*>(ball)}) {
        const bool exact = ShapesOverlap(trigger->WorldShape(), other->WorldShape());
        EXPECT_EQ(physics().InContact(*trigger, *other), exact) << "pose " << pose << " at " << far;
        (exact ? touching : apart) += 1;
      }
      world.DestroyImmediate(*boxObject);
      world.DestroyImmediate(ball->sceneObject());
    }
    EXPECT_GT(touching, 20);  // both sides of touching were tried
    EXPECT_GT(apart, 20);
    world.DestroyImmediate(*holder);
    world.DestroyImmediate(trigger->sceneObject());
  }
}

}  // namespace
