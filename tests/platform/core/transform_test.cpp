/*
 * Checks how transforms combine along the parent chain, how reparenting affects pose, order and
 * activity, and how frame time is derived. World values come from local position, rotation and
 * scale multiplied through the parents, and they are kept between reads, so a change to any
 * ancestor has to reach its descendants. The last test covers the clock, where a long frame is cut
 * short for game time but not for real time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/space.h"
#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

// Takes the actual value first, and reports the three components as one failure.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(TransformTest, WorldValuesComposeParentPositionRotationAndScale) {
  HeadlessWorld world;
  auto* parent = world.Create("p");
  parent->transform().SetPosition({1, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});  // +z turns toward +x
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = world.Create("c", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});

  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's (1,
  // 0, 0).
  ExpectNear(child->transform().Position(), {3, 0, 0});
  ExpectNear(child->transform().Forward(), {1, 0, 0});
  ExpectNear(child->transform().LossyScale(), {2, 2, 2});
  ExpectNear(parent->transform().InverseTransformPoint({3, 0, 0}), {0, 0, 1});

  child->transform().SetPosition({1, 4, 0});
  // The child is 4 above its parent; the turn about y leaves that direction alone and the scale of
  // 2 halves it to 2.
  ExpectNear(child->transform().LocalPosition(), {0, 2, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  HeadlessWorld world;
  auto* a = world.Create("a");
  a->transform().SetPosition({10, 0, 0});
  auto* b = world.Create("b");
  b->transform().SetPosition({1, 2, 3});

  // By default the world position stays and the local one is worked out again: 1 - 10 = -9.
  b->transform().SetParent(&a->transform());
  ExpectNear(b->transform().Position(), {1, 2, 3});
  ExpectNear(b->transform().LocalPosition(), {-9, 2, 3});

  // Passing false keeps the local values instead, so (-9, 2, 3) becomes the world position.
  b->transform().SetParent(nullptr, false);
  ExpectNear(b->transform().Position(), {-9, 2, 3});
}

TEST(TransformTest, ChildrenKeepTheirOrderAndCyclesAreRefused) {
  HeadlessWorld world;
  auto* root = world.Create("root");
  auto* a = world.Create("a", &root->transform());
  auto* b = world.Create("b", &root->transform());
  auto* c = world.Create("c", &root->transform());
  // The order a, b, c becomes c, a, b, which puts b at index 2.
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &c->transform());
  EXPECT_EQ(b->transform().SiblingIndex(), 2);
  // An index past the end is clamped to the last place, giving c, b, a.
  a->transform().SetSiblingIndex(99);
  EXPECT_EQ(root->transform().GetChild(2), &a->transform());
  EXPECT_EQ(root->transform().GetChild(3), nullptr);

  ScopedLogCapture capture;
  // Since a is already a child of root, this would close a loop; the call leaves the parent as it
  // was and logs one warning.
  root->transform().SetParent(&a->transform());
  EXPECT_EQ(root->transform().Parent(), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST(TransformTest, ActivityFollowsTheParentChainAndReparenting) {
  HeadlessWorld world;
  auto* off = world.Create("off");
  off->SetActive(false);
  auto* on = world.Create("on");
  auto* child = world.Create("child", &on->transform());
  EXPECT_TRUE(child->ActiveInHierarchy());
  child->transform().SetParent(&off->transform());
  // The child's own flag is untouched by its parent's state; only the combined one changes.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  off->SetActive(true);
  EXPECT_TRUE(child->ActiveInHierarchy());
}

// The kept world matrices: every change anywhere up the chain shows in the next read, as the
// product of the local matrices worked out afresh would give it.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
  HeadlessWorld world;
  Transform& root = world.Create("root")->transform();
  Transform& mid = world.Create("mid", &root)->transform();
  Transform& leaf = world.Create("leaf", &mid)->transform();
  Transform& other = world.Create("other")->transform();
  other.SetLocalPosition({0, 5, 0});
  leaf.SetLocalPosition({0, 0, 1});
  // Works out the world matrix from local matrices alone, going up from t and multiplying each
  // parent on the left, so it cannot share a stale kept value.
  const auto fresh = [](const Transform& t) {
    glm::mat4 m = t.LocalMatrix();
    for (const Transform* at = t.Parent(); at; at = at->Parent()) m = at->LocalMatrix() * m;
    return m;
  };
  // The changes build on one another and their order matters: moving other after mid has left it
  // shows that the old parent no longer affects leaf.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"root moved", [&] { root.SetLocalPosition({1, 2, 3}); }},
      {"mid turned", [&] { mid.SetLocalRotation(EulerToQuat({0, 90, 0})); }},
      {"root scaled", [&] { root.SetLocalScale({2, 1, 3}); }},
      {"root turned by Euler angles", [&] { root.SetLocalEulerAngles({30, 0, 10}); }},
      {"mid placed in the world", [&] { mid.SetPosition({-4, 0, 2}); }},
      {"mid turned in the world", [&] { mid.SetRotation(EulerToQuat({0, 0, 45})); }},
      {"mid rotated", [&] { mid.Rotate({10, 20, 0}); }},
      {"leaf turned", [&] { leaf.LookAt({5, 5, 5}); }},
      {"mid moved under another parent", [&] { mid.SetParent(&other); }},
      {"mid moved back, keeping its local values", [&] { mid.SetParent(&root, false); }},
      {"the old parent moved after the move", [&] { other.SetLocalPosition({9, 9, 9}); }},
      {"leaf taken out of the tree", [&] { leaf.SetParent(nullptr); }},
  };
  for (const auto& [what, change] : changes) {
    (void)leaf.Position();  // the matrices are kept from here
    // Without the read just before, nothing would be kept and a missed invalidation would go
    // unnoticed.
    change();
    const glm::mat4 expected = fresh(leaf);
    for (int column = 0; column < 4; ++column)
      EXPECT_TRUE(glm::all(glm::epsilonEqual(leaf.LocalToWorld()[column], expected[column], 1e-4f))) << what;
    ExpectNear(leaf.Position(), glm::vec3(expected[3]));
    // Checks mid as well, which still has to follow root after leaf has left the tree.
    ExpectNear(mid.TransformPoint({1, 0, 0}), glm::vec3(fresh(mid) * glm::vec4(1, 0, 0, 1)));
  }
}

TEST(FrameTimeTest, FrameTimeIsClampedAndScaledWhileRealTimeIsKept) {
  HeadlessWorld world;
  world.SetTimeScale(0.5);
  // A step of 1 second is cut to 1/3 for the frame and then halved by the time scale to 1/6, while
  // real time advances by the full second.
  world.Step(1.0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 6.0f);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.0);
  world.Step(0.1);
  // The second step is below the limit, so it adds 0.1 * 0.5 = 0.05 scaled seconds and the whole
  // 0.1 unscaled.
  EXPECT_FLOAT_EQ(Time::Elapsed(), 1.0f / 6.0f + 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledElapsed(), 1.0f / 3.0f + 0.1f);
  EXPECT_EQ(Time::FrameCount(), 2u);
}

}  // namespace
