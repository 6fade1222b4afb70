#include <algorithm>

#include "tests/platform/physics/physics_fixture.h"

using namespace platform;
using physics_testing::Journal;
using physics_testing::PhysicsTest;

namespace {

// A camera at (0, 0, -10) looking along +z; "front" and "back" sit on its axis, "side" off it.
class PointerOnColliders : public PhysicsTest {
 protected:
  void SetUp() override {
    auto* cameraObject = Object("camera", {0, 0, -10});
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    front = Sphere("front", {0, 0, 0}, 1.0f);
    back = Sphere("back", {0, 0, 5}, 2.0f);
    side = Sphere("side", {4, 0, 0}, 1.0f);
    for (Collider* c :
         {static_cast<Collider*>(front), static_cast<Collider*>(back), static_cast<Collider*>(side)})
      Listen(c->sceneObject(), /*recordUpdates=*/true);
    world.Frames(1);  // everything has started
    Take();
  }
  glm::vec2 On(Collider* c) { return glm::vec2(camera->WorldToScreenPoint(c->transform().Position())); }
  // The notifications only, without the updates.
  Journal Notes() {
    Journal notes;
    for (auto& line : Take())
      if (line.find(":Update") == std::string::npos) notes.push_back(line);
    return notes;
  }

  Camera* camera = nullptr;
  SphereCollider* front = nullptr;
  SphereCollider* back = nullptr;
  SphereCollider* side = nullptr;
};

TEST_F(PointerOnColliders, DownGoesToTheNearestColliderBeforeAnyUpdateOfThatFrame) {
  world.Press(On(front));
  Journal frame = Take();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.front(), "front:down");
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "back:down"), 0);
  EXPECT_EQ(physics().PressedCollider(), front);
}

TEST_F(PointerOnColliders, UpGoesToThePressedColliderWhereverThePointerIsReleased) {
  world.Press(On(front));
  world.MoveTo(On(side));
  Take();
  world.Release(On(side));
  Journal frame = Take();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.front(), "front:up") << "before any Update";
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "side:up"), 0);
  EXPECT_EQ(physics().PressedCollider(), nullptr);

  // A press that starts on nothing gives nobody an up, even if released over a collider.
  world.Press({10, 10});
  world.Release(On(side));
  EXPECT_TRUE(Notes().empty());
}

// A press and a release gathered between two frames are both delivered, one frame each.
TEST_F(PointerOnColliders, TapBetweenTwoFramesSendsDownThenUp) {
  world.Pointer().PushPointerPress(On(side));
  world.Pointer().PushPointerRelease(On(side));
  world.Frames(2);
  EXPECT_EQ(Notes(), (Journal{"side:down", "side:up"}));

  // Held, then released and pressed again between two frames: the old press ends first.
  world.Press(On(front));
  world.Pointer().PushPointerRelease(On(front));
  world.Pointer().PushPointerPress(On(side));
  world.Frames(2);
  EXPECT_EQ(Notes(), (Journal{"front:down", "front:up", "side:down"}));
}

TEST_F(PointerOnColliders, PressedColliderThatIsGoneOrInactiveAtTheReleaseGetsNoUp) {
  world.Press(On(front));
  front->sceneObject().SetActive(false);
  world.Release(On(front));
  EXPECT_EQ(Notes(), (Journal{"front:down"}))
      << "the ray then hits the one behind, but nothing is sent to it";

  world.Press(On(back));
  back->SetEnabled(false);  // the collider alone, its object still active
  world.Release(On(back));
  EXPECT_EQ(Notes(), (Journal{"back:down"}));

  world.Press(On(side));
  world.DestroyImmediate(side->sceneObject());
  world.Release({0, 0});
  EXPECT_EQ(Notes(), (Journal{"side:down"}));
}

TEST_F(PointerOnColliders, TriggersAndEveryLayerTakePressesAndDisabledComponentsHearNothing) {
  front->isTrigger = true;
  front->sceneObject().SetLayer(17);
  auto* deaf = Listen(front->sceneObject());
  deaf->SetEnabled(false);
  world.Press(On(front));
  EXPECT_EQ(Notes(), (Journal{"front:down"}));
}

TEST_F(PointerOnColliders, WithoutACameraNothingIsPressed) {
  camera->sceneObject().SetActive(false);
  world.Tap(On(front));
  EXPECT_TRUE(Notes().empty());
}

}  // namespace
