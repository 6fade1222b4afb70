/*
 * Moves balls in and out of a trigger box and checks which of them the receiver reports. The
 * fixture builds the box and its receiver, whose listeners write each enter and exit into one list
 * of strings. A test places balls, runs frames so that the physics can notice the change, and
 * compares the list, so the order of events counts too.
 */
#include "util/collider_trigger_event_receiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/primitive_colliders.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

class TriggerReceiverTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  std::vector<std::string> events;
  ColliderTriggerEventReceiver* receiver = nullptr;

  void SetUp() override {
    platform::SceneObject* volume = world.Create("volume");
    auto* box = volume->AddComponent<platform::BoxCollider>([](platform::BoxCollider& b) {
      b.size = {2, 2, 2};
    });
    // The box spans -1 to 1 on each axis, so a ball at x = 10 is well outside and one at the
    // origin is inside.
    box->isTrigger = true;
    receiver = volume->AddComponent<ColliderTriggerEventReceiver>(
        [](ColliderTriggerEventReceiver& r) { r.layerMask = (1 << 3) | (1 << 31) | (1 << 4); });
    receiver->onTriggerEnter.AddListener(
        [this](platform::Collider& c) { events.push_back("enter " + c.sceneObject().Name()); });
    receiver->onTriggerExit.AddListener(
        [this](platform::Collider& c) { events.push_back("exit " + c.sceneObject().Name()); });
  }

  platform::SceneObject* Ball(const std::string& name, int layer) {
    platform::SceneObject* ball = world.Create(name);
    ball->SetLayer(layer);
    ball->transform().SetPosition({10, 0, 0});
    ball->AddComponent<platform::SphereCollider>();
    return ball;
  }
};

TEST_F(TriggerReceiverTest, RelaysEntersAndExitsOfCollidersOnMaskedLayers) {
  platform::SceneObject* three = Ball("three", 3);
  platform::SceneObject* five = Ball("five", 5);   // not in the mask
  platform::SceneObject* top = Ball("top", 31);    // bit 31 is in the mask but never passes
  platform::SceneObject* wrap = Ball("wrap", 36);  // 36 mod 32 is 4, which is in the mask
  // A frame with the balls outside gives a starting point without contacts, so the later enters
  // come from the move alone.
  world.Frames(1);
  EXPECT_TRUE(events.empty());

  for (platform::SceneObject* ball : {three, five, top, wrap}) ball->transform().SetPosition({0, 0, 0});
  world.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"enter three", "enter wrap"}));

  // The list is cleared so that the exits are compared on their own. The layers that were filtered
  // on entering must stay silent on leaving as well.
  events.clear();
  for (platform::SceneObject* ball : {three, five, top, wrap}) ball->transform().SetPosition({10, 0, 0});
  world.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"exit three", "exit wrap"}));
}

TEST_F(TriggerReceiverTest, AnEmptyMaskReportsNothing) {
  receiver->layerMask = platform::LayerMask::Nothing();
  // The ball is already inside the box when the frames run, so the empty mask is what keeps the
  // list empty.
  Ball("zero", 0)->transform().SetPosition({0, 0, 0});
  world.Frames(2);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace clackworks
