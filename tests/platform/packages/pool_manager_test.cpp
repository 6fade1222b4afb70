/*
 * Runs the pool manager inside a headless world, spawning objects from a template under an area,
 * handing them back and spawning again. Results are read from object identity, the active flag and
 * the idle count, so a test can tell a reused instance from a new one. Delayed returns are stepped
 * by advancing the world's clock.
 */
#include <gtest/gtest.h>

#include "platform/packages/pool_manager.h"
#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

struct PoolFixture : ::testing::Test {
  HeadlessWorld world;
  Template number{"Number", [](World& w, Transform* parent) { return w.Create("Number", parent); }};
  SceneObject* area = world.Create("Area");
};

TEST_F(PoolFixture, SpawnGivesAnActiveInstanceAtTheParentsOriginAndReusesTheLastHandedBack) {
  SceneObject* a = PoolManager::Instance().Spawn(number, &area->transform());
  a->transform().SetLocalPosition({4, 4, 4});
  SceneObject* b = PoolManager::Instance().Spawn(number, &area->transform());
  EXPECT_EQ(a->transform().Parent(), &area->transform());
  // Handing back a and then b leaves b on top, so the next two spawns give b, then a, like a
  // stack.
  PoolManager::Instance().Despawn(*a);
  PoolManager::Instance().Despawn(*b);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(PoolManager::Instance().IdleCount(number), 2);

  SceneObject* again = PoolManager::Instance().Spawn(number, &area->transform());
  EXPECT_EQ(again, b);
  EXPECT_TRUE(again->ActiveSelf());
  SceneObject* reused = PoolManager::Instance().Spawn(number, &area->transform());
  EXPECT_EQ(reused, a);
  EXPECT_EQ(reused->transform().LocalPosition(), glm::vec3(0));
}

TEST_F(PoolFixture, DespawnAfterADelayWaitsScaledTimeAndADoubleHandBackIsKeptOnce) {
  SceneObject* a = PoolManager::Instance().Spawn(number, &area->transform());
  PoolManager::Instance().Despawn(*a, 1.0f);
  PoolManager::Instance().Despawn(*a, 1.0f);
  world.SetTimeScale(0);
  world.Seconds(2);
  EXPECT_TRUE(a->ActiveSelf());  // time stands still
  world.SetTimeScale(1);
  world.Seconds(1.1);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(PoolManager::Instance().IdleCount(number), 1);
}

TEST_F(PoolFixture, AnObjectOnItsWayBackOrBackIsNotDespawnedAgain) {
  SceneObject* a = PoolManager::Instance().Spawn(number, &area->transform());
  PoolManager::Instance().Despawn(*a, 1.0f);
  world.Seconds(0.5);
  PoolManager::Instance().Despawn(*a, 1.0f);  // the first return stands
  // The clock is now at 1.1 s: the first return fell due at 1.0 s, while one restarted at 0.5 s
  // would still be waiting until 1.5 s.
  world.Seconds(0.6);
  EXPECT_EQ(PoolManager::Instance().IdleCount(number), 1);
  PoolManager::Instance().Despawn(*a, 1.0f);  // back already

  SceneObject* reused = PoolManager::Instance().Spawn(number, &area->transform());
  EXPECT_EQ(reused, a);
  // Two seconds outlast the 1 s asked for while the object was idle, so a return left over from
  // that call would switch off its new use.
  world.Seconds(2);
  EXPECT_TRUE(reused->ActiveSelf());
  EXPECT_EQ(PoolManager::Instance().IdleCount(number), 0);
  EXPECT_NE(PoolManager::Instance().Spawn(number, &area->transform()), a);  // never handed out twice
}

TEST_F(PoolFixture, ManagerComesFromItsResourceTemplateAndIsRemadeAfterItIsGone) {
  int built = 0;
  world.RegisterTemplate(PoolManager::kTemplateName, [&](World& w, Transform* parent) {
    ++built;
    auto* object = w.Create("Pools", parent);
    object->AddComponent<PoolManager>();
    return object;
  });
  PoolManager& first = PoolManager::Instance();
  EXPECT_EQ(first.sceneObject().Name(), "Pools");
  DestroyImmediate(first.sceneObject());
  // The first manager was destroyed, so this call has to run the template again, taking built from
  // 1 to 2.
  PoolManager::Instance();
  EXPECT_EQ(built, 2);
}

}  // namespace
