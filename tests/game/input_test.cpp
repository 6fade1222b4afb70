// The pointer relay: a full-screen interface element that raises the pointer events.
#include <gtest/gtest.h>

#include <vector>

#include "game/events.h"
#include "game/input_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/packages/event_bus.h"
#include "tests/support/headless_world.h"

namespace {

using clackworks::Events;

// Sets up one canvas with the relay on a stretched child and records what the relay raises. `log`
// keeps the order of all three events, while `moves` keeps the data of each move.
class InputRelayTest : public ::testing::Test {
 protected:
  InputRelayTest() {
    // Must match the size the tests calculate with, because move distances are reported relative
    // to the screen and not in pixels.
    platform::Screen::SetSize(1080, 1920);
    world.Build([&] {
      platform::SceneObject* canvas = world.CreateWith<platform::RectTransform>("Canvas");
      canvas->AddComponent<platform::Canvas>();
      platform::SceneObject* area =
          world.CreateWith<platform::RectTransform>("Input Area", &canvas->transform());
      auto& rect = static_cast<platform::RectTransform&>(area->transform());
      // Anchors at opposite corners with no extra size make the element exactly as large as its
      // parent, so a press at any pixel lands on the relay.
      rect.SetAnchors({0, 0}, {1, 1});
      rect.SetSizeDelta({0, 0});
      area->AddComponent<platform::Image>();
      relay = area->AddComponent<clackworks::InputManager>();
      return 0;
    });
    auto& bus = world.Get<platform::EventBus>();
    bus.Subscribe(
        Events::INPUT_POINTER_DOWN, [this] { log.push_back("down"); }, "");
    bus.Subscribe(
        Events::INPUT_POINTER_UP, [this] { log.push_back("up"); }, "");
    bus.Subscribe(
        Events::INPUT_POINTER_MOVE,
        [this, &bus] {
          log.push_back("move");
          // The vector is read inside the callback, while the event is being raised, so entry i of
          // `moves` belongs to the i-th "move" in `log`.
          moves.push_back(bus.GetDataVector2(Events::INPUT_POINTER_MOVE));
        },
        "");
    world.Frames(1);
  }

  testing_support::HeadlessWorld world;
  platform::Ref<clackworks::InputManager> relay;
  std::vector<std::string> log;
  std::vector<glm::vec2> moves;
};

// The press frame gives "down" and a first move of zero, the pointer motion gives the second move,
// and the frame held still gives the third. The release frame gives only "up", and the two frames
// after it add nothing.
TEST_F(InputRelayTest, RaisesDownEveryFrameMovesWhileDownThenUp) {
  world.Press({100, 500});
  world.MoveTo({400, 500});  // 300 pixels right on 1080 x 1920
  world.Frames(1);           // held still
  world.Release({400, 500});
  world.Frames(2);

  EXPECT_EQ(log, (std::vector<std::string>{"down", "move", "move", "move", "up"}));
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0], glm::vec2(0, 0));  // the press frame
  // 0.1 equals 300 / (1080 + 1920). Dividing by the width alone would give 0.278, and by the
  // height alone 0.156.
  EXPECT_NEAR(moves[1].x, 0.1f, 1e-6f);
  EXPECT_EQ(moves[1].y, 0);
  EXPECT_EQ(moves[2], glm::vec2(0, 0));
  // Release also clears the stored direction, so code that reads the fields instead of the events
  // sees no leftover movement.
  EXPECT_FALSE(relay->isPointerDown);
  EXPECT_EQ(relay->mouseMoveDir, glm::vec2(0, 0));
}

}  // namespace
