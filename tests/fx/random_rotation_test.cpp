// FXRandomRotation: the selected world angles are drawn from the world's generator, x then y
// then z; the others stay.
#include <gtest/gtest.h>

#include <string>

#include "fx/fx_random_rotation.h"
#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using testing_support::HeadlessWorld;

// Checks random rotation by predicting it: a second generator with the same seed repeats the
// draws, and the resulting angles are turned into the expected rotation. Rotations are compared as
// quaternions because different Euler angles can describe one rotation, and by absolute dot
// product because a quaternion and its negative are equal as rotations. The generator must be
// seeded before the component is added, since adding it already draws.
void ExpectSameRotation(glm::quat actual, glm::quat expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(RandomRotation, SelectedWorldAnglesTakeSeededDrawsInAxisOrder) {
  struct Case {
    bool x, y, z;
    bool rotatedParent;
  };
  constexpr std::uint64_t kSeed = 42;
  const glm::vec3 start{30, 50, 10};
  for (Case c : {Case{false, true, false, false}, Case{true, true, true, false},
                 Case{true, false, true, false}, Case{false, true, false, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + std::to_string(c.y) + std::to_string(c.z) +
                 std::to_string(c.rotatedParent));
    HeadlessWorld world;
    platform::Random::InitState(kSeed);
    platform::SceneObject* parent = world.Create("parent");
    // Under a parent turned by 45 degrees the local and world angles differ, so this case fails if
    // the angles are written as local ones.
    if (c.rotatedParent) parent->transform().SetEulerAngles({0, 0, 45});
    platform::SceneObject* object = world.Create("shard", &parent->transform());
    object->transform().SetEulerAngles(start);
    const glm::vec3 before = object->transform().EulerAngles();  // as the world reads it back

    // An unselected axis must not use up a draw. With x and z selected, z takes the second value,
    // not the third.
    platform::RandomGenerator draws(kSeed);
    glm::vec3 expected = before;
    // A draw is scaled to degrees, so 0.25 would become 90.
    if (c.x) expected.x = draws.Value() * 360.0f;
    if (c.y) expected.y = draws.Value() * 360.0f;
    if (c.z) expected.z = draws.Value() * 360.0f;

    object->AddComponent<FXRandomRotation>([&](FXRandomRotation& r) {
      r.x = c.x;
      r.y = c.y;
      r.z = c.z;
    });
    // No frame is run before the check, so the rotation must be set while the component is being
    // added.
    ExpectSameRotation(object->transform().Rotation(), platform::EulerToQuat(expected));
  }
}

TEST(RandomRotation, EachEnableDrawsAgain) {
  HeadlessWorld world;
  platform::Random::InitState(7);
  platform::SceneObject* object = world.Create("shard");
  object->AddComponent<FXRandomRotation>([](FXRandomRotation& r) { r.x = r.z = false; });
  const float first = object->transform().EulerAngles().y;
  // Switching the object off and on enables the component again. The generator is not reseeded, so
  // the next draw continues the sequence and gives a different angle.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_NE(object->transform().EulerAngles().y, first);
}

}  // namespace
}  // namespace clackworks
