/*
 * Runs bursts in a headless world and reads back what they would draw. Each test fills a shared
 * BurstLook with particles, a ring or both, hands it to a Burst component on an object, advances
 * the world, and asks the world's BurstField for dots or strip points at the current clock time.
 * Particles appear with the first frame after the burst begins, while the ring can be read before
 * it. A ParticleSystem with the same modules serves as the reference for where particles spawn and
 * how many random numbers they use.
 */
#include "platform/render/burst.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/space.h"
#include "platform/render/burst_field.h"
#include "platform/render/particle_system.h"
#include "tests/support/expect_near.h"
#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::ExpectNear;
using testing_support::HeadlessWorld;

namespace {

constexpr float kNear = 1e-4f;

// Sparks as the game's effects make them: drawn sizes, speeds, lifetimes and a ball shape.
BurstParticles Sparks(int count) {
  BurstParticles sparks;
  sparks.count = count;
  sparks.main.startLifetime = {0.25f, 0.5f};
  sparks.main.startSpeed = {2, 4};
  sparks.main.startSize = {0.07f, 0.13f};
  sparks.main.startColor = {1, 0.5f, 0.25f, 1};
  sparks.shape.shapeType = ParticleShapeType::Sphere;
  sparks.shape.radius = 0.12f;
  return sparks;
}

// Both moved and turned, so that a spawn which left out the object's position or its rotation
// would not match the reference.
SceneObject* Placed(World& world) {
  SceneObject* object = world.Create("fx");
  object->transform().SetPosition({1, 2, 3});
  object->transform().SetRotation(EulerToQuat({0, 30, 10}));
  return object;
}

// The result of one emitter in a form two runs can compare. The next draw is kept because an
// emitter that used more or fewer random numbers than the other would leave the generator
// elsewhere, even with equal positions.
struct Spawned {
  std::vector<glm::vec3> positions;
  std::vector<float> sizes;
  float nextDraw = 0;  // what the world's generator gives next
};

// One frame of a seeded world after `make` placed an emitter; what it spawned.
Spawned SpawnIn(const std::function<std::vector<Particle>(World&)>& make) {
  HeadlessWorld world;
  // Seeded before the emitter is made, so that two calls begin from the same generator state and
  // their results can be compared one by one.
  Random::InitState(7);
  Spawned out;
  for (const Particle& p : make(world)) {
    out.positions.push_back(p.position);
    out.sizes.push_back(p.startSize);
  }
  out.nextDraw = Random::Range(0.0f, 1.0f);
  return out;
}

std::vector<BurstDot> Dots(World& world) {
  std::vector<BurstDot> dots;
  world.Get<BurstField>().DotsInto(world.Clock().time, dots);
  return dots;
}

std::vector<glm::vec3> RingPoints(World& world) {
  std::vector<BurstStrip> strips;
  std::vector<glm::vec3> points;
  world.Get<BurstField>().StripsInto(world.Clock().time, strips, points);
  // The points come back without the strips that divide them, so the result is readable only while
  // there is at most one ring.
  EXPECT_LE(strips.size(), 1u);
  return points;
}

TEST(Bursts, SpawnWhereAndWhatAParticleSystemOfTheSameModulesSpawnsDrawingTheSameNumbers) {
  const BurstParticles sparks = Sparks(12);
  const Spawned bySystem = SpawnIn([&](World& world) {
    auto* system = Placed(world)->AddComponent<ParticleSystem>([&](ParticleSystem& p) {
      p.main = sparks.main;
      // The system is narrowed down to what a burst does: no repeat, particles left in world
      // space, no steady rate, and a single emission at time 0.
      p.main.loop = false;
      p.main.duration = 0.2f;
      p.main.simulationSpace = ParticleSimulationSpace::World;
      p.emission.rateOverTime = 0;
      p.emission.bursts = {{0, sparks.count}};
      p.shape = sparks.shape;
    });
    world.Step(HeadlessWorld::kFrame);
    return system->Particles();
  });
  const Spawned byBurst = SpawnIn([&](World& world) {
    auto look = std::make_shared<BurstLook>();
    look->particles = {sparks};
    Placed(world)->AddComponent<Burst>([&](Burst& burst) { burst.look = look; });
    world.Step(HeadlessWorld::kFrame);
    std::vector<Particle> particles;
    // Sparks sets no size curve, so a dot's size can stand for the start size that the system
    // reports.
    for (const BurstDot& dot : Dots(world))
      particles.push_back({.position = dot.centre, .startSize = dot.size});
    return particles;
  });

  ASSERT_EQ(byBurst.positions.size(), 12u);
  ASSERT_EQ(bySystem.positions.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    ExpectNear(byBurst.positions[i], bySystem.positions[i]);
    EXPECT_FLOAT_EQ(byBurst.sizes[i], bySystem.sizes[i]);
  }
  // Compared exactly: one draw more or less on either side would change this number.
  EXPECT_EQ(byBurst.nextDraw, bySystem.nextDraw);
}

TEST(Bursts, ParticlesFlyFallAndFadeWithTheirAgeAndGoAtTheirLifetime) {
  HeadlessWorld world;
  BurstParticles flying;
  flying.count = 2;
  flying.main.startLifetime = 0.5f;
  flying.main.startSpeed = 2;
  flying.main.startSize = 0.4f;
  flying.main.startColor = {1, 1, 1, 0.8f};
  flying.main.gravityModifier = 1;
  flying.shape.enabled = false;  // from the centre along +z
  // Alpha runs from 1 to 0 over the lifetime and multiplies the start alpha. The size curve below
  // does the same to the start size.
  flying.colorOverLifetime = {true, {{1, 1, 1, 1}, {1, 1, 1, 0}}};
  flying.sizeOverLifetime = {true, Curve::Linear(0, 1, 1, 0)};
  auto look = std::make_shared<BurstLook>();
  look->particles = {flying};
  SceneObject* object = world.Create("fx");
  object->transform().SetPosition({1, 0, 0});
  object->AddComponent<Burst>([&](Burst& burst) { burst.look = look; });

  // The first frame spawns the particles at age zero, so the 15 frames run later are their whole
  // age.
  world.Frames(1);
  ASSERT_EQ(Dots(world).size(), 2u);
  ExpectNear(Dots(world)[0].centre, {1, 0, 0});
  object->transform().SetPosition({5, 5, 5});  // spawned particles fly on their own
  world.Frames(15);                            // a quarter of a second old
  const float age = 15 * static_cast<float>(HeadlessWorld::kFrame);
  for (const BurstDot& dot : Dots(world)) {
    // Speed 2 along +z plus the fall under gravity. At 0.25 of 0.5 seconds half the life is gone,
    // so size is 0.4 * 0.5 = 0.2 and alpha 0.8 * 0.5 = 0.4.
    ExpectNear(dot.centre, glm::vec3(1, 0, 2 * age) + 0.5f * ParticleSystem::kGravity * age * age);
    EXPECT_NEAR(dot.size, 0.4f * (1 - age / 0.5f), kNear);
    EXPECT_NEAR(dot.color.a, 0.8f * (1 - age / 0.5f), kNear);
  }
  world.Frames(16);  // past half a second: the lifetime is over
  EXPECT_TRUE(Dots(world).empty());
}

TEST(Bursts, TheRingGrowsAroundTheObjectFromTheFrameTheBurstBeginsAndGoesAtItsTime) {
  HeadlessWorld world;
  auto look = std::make_shared<BurstLook>();
  look->ring = {.points = 8,
                .radius = 2,
                .width = 0.1f,
                .color = {1, 1, 1, 0.8f},
                .scale = Curve::Linear(0, 0.5f, 1, 1),
                .seconds = 0.5f,
                .rotation = EulerToQuat({-90, 0, 0})};  // in the x-y plane
  SceneObject* object = world.Create("fx");
  object->AddComponent<Burst>([&](Burst& burst) { burst.look = look; });

  std::vector<glm::vec3> points = RingPoints(world);  // before any frame: begun, at its start
  ASSERT_EQ(points.size(), 9u);                       // closed: the first point ends it again
  // Zero tolerance: the closing point has to be the very same position, or the ring would show a
  // gap.
  ExpectNear(points[8], points[0], 0);
  // The scale starts at 0.5, so the radius is 2 * 0.5 = 1. With 8 points around, the third lies a
  // quarter turn on, at +y.
  ExpectNear(points[0], {1, 0, 0});
  ExpectNear(points[2], {0, 1, 0});
  world.Frames(15);
  object->transform().SetPosition({0, 3, 0});  // the ring stays around the object
  // The ring's age counts from before the first frame. After 0.25 of its 0.5 seconds the scale is
  // 0.75, giving a radius of 1.5 around the object's new place.
  const float grown = 2 * (0.5f + 0.5f * (15 * static_cast<float>(HeadlessWorld::kFrame) / 0.5f));
  ExpectNear(RingPoints(world)[0], {grown, 3, 0});
  world.Frames(16);
  EXPECT_TRUE(RingPoints(world).empty());
}

TEST(Bursts, ABurstLastsWhileItsComponentIsEnabledAndEachEnableBeginsANewOne) {
  HeadlessWorld world;
  auto look = std::make_shared<BurstLook>();
  look->particles = {Sparks(3)};
  BurstField& field = world.Get<BurstField>();
  const auto make = [&] {
    return world.Create("fx")->AddComponent<Burst>([&](Burst& burst) { burst.look = look; });
  };

  Burst* disabled = make();
  Burst* deactivated = make();
  Burst* destroyed = make();
  world.Frames(1);
  ASSERT_EQ(field.Count(), 3u);
  // Three bursts of three particles each.
  ASSERT_EQ(Dots(world).size(), 9u);
  // Taken while the first burst is still shown, to serve further down as an id that is no longer
  // in use.
  const BurstField::Id first = disabled->Shown();
  disabled->SetEnabled(false);
  deactivated->sceneObject().SetActive(false);
  Destroy(destroyed->sceneObject());
  world.Frames(1);
  EXPECT_EQ(field.Count(), 0u);
  EXPECT_TRUE(Dots(world).empty());

  disabled->SetEnabled(true);
  // A new enable gets a new id, so whoever still holds the old one cannot reach the new burst with
  // it.
  EXPECT_NE(disabled->Shown(), first);
  world.Frames(1);
  EXPECT_EQ(Dots(world).size(), 3u);
  field.Remove(first);  // gone already: nothing happens
  EXPECT_EQ(field.Count(), 1u);
}

TEST(Bursts, RemovingManyInAnyOrderKeepsTheOthersParticlesWhereTheyWere) {
  HeadlessWorld world;
  auto look = std::make_shared<BurstLook>();
  BurstParticles still;
  still.count = 2;
  // Long-lived and motionless, with no shape: each particle stays at its object's x, which tells
  // which burst it belongs to.
  still.main.startLifetime = 10;
  still.main.startSpeed = 0;
  still.shape.enabled = false;
  look->particles = {still};
  std::vector<Burst*> bursts;
  for (int i = 0; i < 40; ++i) {
    SceneObject* object = world.Create("fx");
    object->transform().SetPosition({static_cast<float>(i), 0, 0});
    bursts.push_back(object->AddComponent<Burst>([&](Burst& burst) { burst.look = look; }));
  }
  world.Frames(1);
  std::vector<float> kept;
  for (int i = 0; i < 40; ++i) {
    // Takes out every third burst and all after 30, which is 20 of the 40, so gaps open in the
    // middle as well as at the end.
    if (i % 3 == 0 || i > 30) bursts[static_cast<std::size_t>(i)]->SetEnabled(false);
    else kept.push_back(static_cast<float>(i));
  }
  // Read without another frame in between, so the removals must already have left the remaining
  // particles in order.
  const std::vector<BurstDot> dots = Dots(world);
  ASSERT_EQ(dots.size(), 2 * kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // Survivors keep their creation order, with each burst's two particles side by side: burst i
    // of the kept ones owns dots 2i and 2i + 1.
    EXPECT_FLOAT_EQ(dots[2 * i].centre.x, kept[i]);
    EXPECT_FLOAT_EQ(dots[2 * i + 1].centre.x, kept[i]);
  }
}

}  // namespace
