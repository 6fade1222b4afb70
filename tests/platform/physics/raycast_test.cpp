/*
 * Casts rays through Physics::Raycast and Physics::RaycastAll at colliders placed along +z and
 * checks what comes back: distance, point, normal, object and the order of several hits. Each test
 * builds its scene with the fixture's helpers and casts without running a frame, so a new
 * collider, a moved transform or a changed active flag has to count at the very next query. With
 * the targets on one axis, an expected distance follows from the centre minus the radius or half
 * size.
 */
#include <cmath>
#include <functional>

#include "platform/core/space.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace platform;
using physics_testing::PhysicsTest;

namespace {

class Raycast : public PhysicsTest {};

struct ShapeCase {
  const char* name;
  std::function<void(SceneObject&)> build;  // adds a collider to an object at (0, 0, 5)
  glm::vec3 origin;                         // the ray runs along +z from here
  float distance;
  // In world space and of unit length, facing back against the ray.
  glm::vec3 normal;
};

TEST_F(Raycast, EachShapeReportsDistancePointAndNormalWithItsWorldPose) {
  // Rows that set no size rely on the defaults: a plain sphere has radius 0.5, so its surface is
  // met at 5 - 0.5 = 4.5, and a plain box has half size 0.5.
  const ShapeCase cases[] = {
      {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>(); }, {0, 0, 0}, 4.5f, {0, 0, -1}},
      {"sphere radius scaled by the largest axis",
       [](SceneObject& o) {
         // The largest scale by magnitude is 3, so the radius becomes 1.5 and the hit comes at 5 -
         // 1.5 = 3.5; the mirrored z axis changes nothing.
         o.transform().SetLocalScale({1, 3, -1});
         o.AddComponent<SphereCollider>();
       },
       {0, 0, 0},
       3.5f,
       {0, 0, -1}},
      {"sphere with an offset centre",
       [](SceneObject& o) {
         o.AddComponent<SphereCollider>([](SphereCollider& c) { c.center = {0, 0, 1}; });
       },
       {0, 0, 0},
       5.5f,
       {0, 0, -1}},
      {"box",
       [](SceneObject& o) { o.AddComponent<BoxCollider>([](BoxCollider& c) {
                              c.size = {2, 2, 2};
                            }); },
       {0, 0, 0},
       4.0f,
       {0, 0, -1}},
      {"box scaled along x then turned so x runs along z",
       [](SceneObject& o) {
         // The long side has half length 2 and the turn lays it along z, so the hit comes at 5 - 2
         // = 3; with the turn ignored it would be 4.5.
         o.transform().SetLocalScale({4, 1, 1});
         o.transform().SetEulerAngles({0, 90, 0});
         o.AddComponent<BoxCollider>();
       },
       {0, 0, 0},
       3.0f,
       {0, 0, -1}},
      {"box side face from an offset ray",
       [](SceneObject& o) { o.AddComponent<BoxCollider>(); },
       {0.4f, 0.2f, 0},
       4.5f,
       {0, 0, -1}},
      {"capsule along x, straight part",
       [](SceneObject& o) {
         // The height includes both caps, so the straight part reaches 4 / 2 - 0.5 = 1.5 to each
         // side and x = 1.4 still meets it.
         o.AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
           c.direction = 0;
           c.height = 4;
         });
       },
       {1.4f, 0, 0},
       4.5f,
       {0, 0, -1}},
      {"capsule along x, end cap",
       [](SceneObject& o) {
         // x = 1.8 lies 0.3 beyond the cap's centre at 1.5. The cap is sqrt(0.25 - 0.09) = 0.4
         // deep there, giving distance 5 - 0.4 = 4.6 and normal (0.3, 0, -0.4) / 0.5.
         o.AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
           c.direction = 0;
           c.height = 4;
         });
       },
       {1.8f, 0, 0},
       4.6f,
       {0.6f, 0, -0.8f}},
      {"capsule along y turned a quarter about z lies along x",
       [](SceneObject& o) {
         o.transform().SetEulerAngles({0, 0, 90});
         o.AddComponent<CapsuleCollider>([](CapsuleCollider& c) { c.height = 4; });
       },
       {1.8f, 0, 0},
       4.6f,
       {0.6f, 0, -0.8f}},
      {"capsule radius scaled by the wider cross axis",
       [](SceneObject& o) {
         // The axis stays on y, so x and z are the cross axes; the larger scale, 2, makes the
         // radius 1 and the distance 4.
         o.transform().SetLocalScale({1, 1, 2});
         o.AddComponent<CapsuleCollider>();
       },
       {0, 0, 0},
       4.0f,
       {0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* object = world.Create("target");
    object->transform().SetPosition({0, 0, 5});
    c.build(*object);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, {0, 0, 1}, 100.0f, kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::vec3(0, 0, c.distance)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f);
    EXPECT_EQ(hit.sceneObject(), object);
    // The targets share one position, so one left behind could answer for the next row.
    world.DestroyImmediate(*object);
  }
}

TEST_F(Raycast, NearestHitWinsWhateverTheOrderOfCreation) {
  Sphere("far", {0, 0, 9});
  Sphere("near", {0, 0, 4});
  Sphere("middle", {0, 0, 6});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, &hit));
  EXPECT_EQ(hit.sceneObject()->Name(), "near");

  // RaycastAll returns hits nearest first, which here is neither the order of creation nor its
  // reverse.
  std::vector<std::string> order;
  for (const auto& h : Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1})))
    order.push_back(h.sceneObject()->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"near", "middle", "far"}));
}

TEST_F(Raycast, SkipsInactiveObjectsAndDisabledCollidersUntilTheyAreBack) {
  auto* hiddenNear = Sphere("hidden", {0, 0, 3});
  auto* disabledMiddle = Sphere("disabled", {0, 0, 5});
  auto* parent = Object("parent", {0, 0, 0});
  // The child's own flag stays active throughout; only its parent hides it.
  auto* childOfInactive = Object("child", {0, 0, 6}, &parent->transform());
  childOfInactive->AddComponent<SphereCollider>();
  Sphere("visible", {0, 0, 8});

  hiddenNear->sceneObject().SetActive(false);
  disabledMiddle->SetEnabled(false);
  parent->SetActive(false);
  auto first = [] {
    RaycastHit hit;
    return Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, &hit) ? hit.sceneObject()->Name() : "";
  };
  EXPECT_EQ(first(), "visible");
  EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1})).size(), 1u);

  // Colliders come back from the farthest to the nearest, so each one restored must take over as
  // the first hit.
  parent->SetActive(true);
  EXPECT_EQ(first(), "child");
  disabledMiddle->SetEnabled(true);
  EXPECT_EQ(first(), "disabled");
  hiddenNear->sceneObject().SetActive(true);
  EXPECT_EQ(first(), "hidden");

  world.DestroyImmediate(hiddenNear->sceneObject());
  EXPECT_EQ(first(), "disabled");
}

TEST_F(Raycast, LayerMaskChoosesWhichLayersCanBeHit) {
  Sphere("default", {0, 0, 3});
  Sphere("three", {0, 0, 6})->sceneObject().SetLayer(3);
  Sphere("out of range", {0, 0, 9})->sceneObject().SetLayer(40);
  struct Case {
    int mask;
    const char* expected;
  };
  // A mask holds one bit per layer: ~1 leaves out layer 0 only, so the ray passes "default" and
  // reaches "three". A mask of 0 hits nothing.
  const Case cases[] = {
      {kAllLayers, "default"}, {1 << 3, "three"}, {(1 << 0) | (1 << 3), "default"}, {1 << 5, ""}, {0, ""},
      {~1, "three"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    RaycastHit hit;
    bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, c.mask, &hit);
    EXPECT_EQ(found ? hit.sceneObject()->Name() : "", c.expected);
  }
  // Only "every layer" takes an object whose layer number is out of range.
  EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, kAllLayers).size(), 3u);
  // Every bit but the highest is set, yet this is not kAllLayers, so the object on layer 40 drops
  // out and two remain.
  EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, ~0 & 0x7FFFFFFF).size(), 2u);
}

TEST_F(Raycast, MaxDistanceDirectionAndStartInsideLimitHits) {
  Sphere("ball", {0, 0, 5});  // surface at 4.5
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, kAllLayers));
  // The limit is inclusive: a surface exactly at the maximum distance is hit.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.5f, kAllLayers));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 7}, 4.6f, kAllLayers)) << "direction is normalised";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100.0f, kAllLayers)) << "behind the origin";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f, kAllLayers)) << "zero direction";
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 100.0f, kAllLayers)) << "starting inside";
  // The ball is still there, and z = 5.2 lies inside both shapes, so neither may report the
  // surface the ray leaves through.
  Box("crate", {0, 0, 5});
  EXPECT_FALSE(Physics::Raycast({0, 0, 5.2f}, {1, 0, 0}, 100.0f, kAllLayers)) << "starting inside a box";
}

TEST_F(Raycast, HitsTriggersToo) {
  Sphere("trigger", {0, 0, 5}, 0.5f, true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers));
}

}  // namespace
