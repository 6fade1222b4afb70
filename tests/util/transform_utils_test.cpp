/*
 * Checks that clearing a transform resets its local position, rotation and scale while leaving its
 * parent link in place.
 */
#include "util/transform_utils.h"

#include <gtest/gtest.h>

#include "platform/core/space.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

TEST(TransformUtils, ClearResetsTheLocalPoseOnly) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* parent = world.Create("parent");
  // The offset parent tells the two spaces apart: a reset in world space would put the child at 0
  // instead of 5.
  parent->transform().SetPosition({5, 0, 0});
  platform::SceneObject* child = world.Create("child", &parent->transform());
  platform::Transform& t = child->transform();
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalRotation(platform::EulerToQuat({10, 20, 30}));
  t.SetLocalScale({2, 2, 2});

  TransformUtils::Clear(t);
  EXPECT_EQ(t.LocalPosition(), glm::vec3(0));
  // glm::quat takes w first, so this is the identity rotation.
  EXPECT_EQ(t.LocalRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(t.LocalScale(), glm::vec3(1));
  EXPECT_EQ(t.Position(), glm::vec3(5, 0, 0));  // still under its parent
  EXPECT_EQ(t.Parent(), &parent->transform());
}

}  // namespace
}  // namespace clackworks
