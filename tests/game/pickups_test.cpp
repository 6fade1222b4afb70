// Pickups and the pointer hand: the item pops in, faces a random direction, turns its mesh and
// rejects for its first second; the hand follows the pointer and squeezes while it is held.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/glm.hpp>

#include "game/finger.h"
#include "game/item.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/facades.h"
#include "tests/support/headless_world.h"
#include "tween/tween_scale.h"

namespace {

using testing_support::HeadlessWorld;

constexpr float kTolerance = 1e-3f;

class ItemTest : public ::testing::Test {
 protected:
  // A pickup that pops from scale 0 to 1 over half a second, with a mesh child that turns.
  clackworks::Item& MakeItem() {
    platform::SceneObject* object = world.Create("Coin");
    platform::Transform* mesh = &world.Create("Mesh", &object->transform())->transform();
    object->AddComponent<clackworks::TweenScale>([](clackworks::TweenScale& t) {
      t.valueIn = glm::vec3(1);
      t.valueOut = glm::vec3(0);
      t.timeIn = 0.5f;
    });
    return *object->AddComponent<clackworks::Item>([&](clackworks::Item& item) {
      item.meshArea = mesh;
      item.type = clackworks::Item::Type::Money;
      item.amount = 10;
    });
  }

  HeadlessWorld world;
};

TEST_F(ItemTest, RejectsDuringItsFirstSecondAndThenStopsCounting) {
  clackworks::Item& item = MakeItem();
  // Frames of 0.4 s of game time: a 0.2 s frame at double speed (one frame is capped at 1/3 s).
  world.SetTimeScale(2);
  EXPECT_TRUE(item.IsRejecting());
  world.Frames(1, 0.2);
  EXPECT_TRUE(item.IsRejecting());
  world.Frames(1, 0.2);
  EXPECT_TRUE(item.IsRejecting());
  world.Frames(1, 0.2);
  EXPECT_FALSE(item.IsRejecting());
  EXPECT_NEAR(item.rejectTimer, 1.2f, kTolerance);
  world.Frames(3, 0.2);
  EXPECT_NEAR(item.rejectTimer, 1.2f, kTolerance);
}

TEST_F(ItemTest, PopsInFacingARandomDirectionAndTurnsItsMesh) {
  platform::Random::InitState(7);
  std::set<int> headings;
  for (int i = 0; i < 6; ++i) MakeItem();
  clackworks::Item& item = MakeItem();
  world.Frames(1, 0.1);

  // Popping in: on its way from scale 0 to 1.
  const float popping = item.transform().LocalScale().x;
  EXPECT_GT(popping, 0.0f);
  EXPECT_LT(popping, 1.0f);

  // Each item is turned about the vertical only, and they do not all face the same way.
  for (auto* each : world.FindObjectsOfType<clackworks::Item>()) {
    const glm::vec3 euler = each->transform().EulerAngles();
    EXPECT_NEAR(std::fmod(euler.x + 180, 360) - 180, 0, kTolerance);
    EXPECT_NEAR(std::fmod(euler.z + 180, 360) - 180, 0, kTolerance);
    headings.insert(static_cast<int>(euler.y));
  }
  EXPECT_GT(headings.size(), 1u);

  // The mesh turns 100 degrees a second about its own up axis: 10 degrees a 0.1 s frame.
  EXPECT_NEAR(item.meshArea->LocalEulerAngles().y, 10, kTolerance);
  world.Frames(3, 0.1);
  EXPECT_NEAR(item.meshArea->LocalEulerAngles().y, 40, kTolerance);

  world.Seconds(0.5);
  EXPECT_NEAR(item.transform().LocalScale().x, 1, kTolerance);
}

TEST_F(ItemTest, CollectedStoresTheNewValue) {
  clackworks::Item& item = MakeItem();
  EXPECT_FALSE(item.Collected());
  item.SetCollected(true);
  item.SetCollected(true);
  EXPECT_TRUE(item.Collected());
  item.SetCollected(false);
  EXPECT_FALSE(item.Collected());
}

// ---- The pointer hand

class FingerTest : public ::testing::Test {
 protected:
  FingerTest() {
    platform::SceneObject* canvas = world.CreateWith<platform::RectTransform>("Overlay");
    canvas->AddComponent<platform::Canvas>();
    platform::SceneObject* hand = world.CreateWith<platform::RectTransform>("Hand", &canvas->transform());
    hand->AddComponent<platform::Image>([](platform::Image& i) { i.raycastTarget = false; });
    finger = hand->AddComponent<clackworks::Finger>([&](clackworks::Finger& f) { f.offset = kOffset; });
  }

  void ExpectAt(glm::vec2 pointer) {
    const glm::vec3 at = finger->transform().Position();
    EXPECT_NEAR(at.x, pointer.x + kOffset.x, kTolerance);
    EXPECT_NEAR(at.y, pointer.y + kOffset.y, kTolerance);
  }
  void ExpectPose(float scale, float turn) {
    EXPECT_NEAR(finger->transform().LocalScale().x, scale, kTolerance);
    EXPECT_NEAR(finger->transform().LocalScale().z, scale, kTolerance);
    const float z = finger->transform().LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 180, 360) - 180, turn, kTolerance);
  }

  static constexpr glm::vec3 kOffset{20, -30, 0};
  HeadlessWorld world;
  clackworks::Finger* finger = nullptr;
};

TEST_F(FingerTest, FollowsThePointerAndSqueezesWhileHeld) {
  world.MoveTo({100, 200});
  ExpectAt({100, 200});
  ExpectPose(1, 0);

  world.Press({300, 400});
  ExpectAt({300, 400});
  ExpectPose(0.9f, 10);

  for (float x : {350.0f, 420.0f, 500.0f}) {
    world.MoveTo({x, 600});
    ExpectAt({x, 600});
    ExpectPose(0.9f, 10);
  }
  world.Frames(5);  // held still
  ExpectPose(0.9f, 10);

  world.Release({500, 600});
  ExpectAt({500, 600});
  ExpectPose(1, 0);
  world.MoveTo({40, 50});
  ExpectAt({40, 50});
  ExpectPose(1, 0);
}

}  // namespace
