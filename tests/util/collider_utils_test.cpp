/*
 * Checks that ColliderUtils::RandomPoint draws one value per axis within the collider's world
 * bounds. One part repeats the draws with a copy of the generator; the other samples a rotated
 * box.
 */
#include "util/collider_utils.h"

#include <gtest/gtest.h>

#include "platform/core/space.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

TEST(ColliderUtils, RandomPointDrawsXYZInOrderWithinTheWorldBounds) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* object = world.Create("box");
  object->transform().SetPosition({10, 0, -5});
  object->transform().SetLocalScale({2, 1, 1});
  auto* box = object->AddComponent<platform::BoxCollider>([](platform::BoxCollider& b) {
    b.center = {0, 1, 0};
    b.size = {1, 2, 3};
  });
  const platform::Bounds bounds = box->bounds();  // x 9..11, y 0..2, z -6.5..-3.5

  platform::Random::InitState(21);
  // A copy taken after seeding, so it yields the same sequence that RandomPoint is about to use.
  platform::RandomGenerator expected = platform::Random::Generator();
  const glm::vec3 p = ColliderUtils::RandomPoint(*box);
  // Separate declarators are evaluated from left to right, which fixes the order x, y, z. Function
  // arguments would not guarantee it.
  const float x = expected.Range(9.0f, 11.0f), y = expected.Range(0.0f, 2.0f),
              z = expected.Range(-6.5f, -3.5f);
  EXPECT_NEAR(p.x, x, 1e-5f);
  EXPECT_NEAR(p.y, y, 1e-5f);
  EXPECT_NEAR(p.z, z, 1e-5f);

  // A turned box: points fill its bounds, which are larger than the box.
  object->transform().SetRotation(platform::AngleAxis(45, platform::kUp));
  const platform::Bounds turned = box->bounds();
  // At 45° the 2 by 3 footprint spans about (2 + 3) * 0.707 = 3.54 along x, against 2 before.
  EXPECT_GT(turned.Size().x, bounds.Size().x);
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(turned.Contains(ColliderUtils::RandomPoint(*box)));
}

}  // namespace
}  // namespace clackworks
