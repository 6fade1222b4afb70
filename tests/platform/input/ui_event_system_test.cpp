#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text_label.h"
#include "platform/input/ui_events.h"
#include "tests/platform/canvas/ui_fixture.h"

using namespace platform;
using ui_test::UiWorld;

namespace {

using Log = std::vector<std::string>;

// Writes every UI event it gets as "event name" ("click a 2" for clicks with their count).
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public MoveHandler {
 public:
  Log* log = nullptr;
  std::string name;
  std::function<void()> onDown;

  void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
  void OnPointerExit(const PointerEventData&) override { Write("exit"); }
  void OnPointerDown(const PointerEventData&) override {
    Write("down");
    if (onDown) onDown();
  }
  void OnPointerUp(const PointerEventData&) override { Write("up"); }
  void OnPointerClick(const PointerEventData& data) override { Write("click", data.clickCount); }
  void OnMove(MoveDirection direction) override { Write("move", static_cast<int>(direction)); }

 private:
  void Write(const std::string& event, int number = -1) {
    log->push_back(event + " " + name + (number >= 0 ? " " + std::to_string(number) : ""));
  }
};

// Only clicks: presses that start on it are taken through its click handler.
class ClickOnly : public Component, public PointerClickHandler {
 public:
  Log* log = nullptr;
  void OnPointerClick(const PointerEventData& data) override {
    log->push_back("click " + std::to_string(data.clickCount));
  }
};

class UiEventSystemTest : public ::testing::Test {
 protected:
  // A button: a rectangle with an image and a recorder, `name` in the log.
  RectTransform& Button(const std::string& name, glm::vec2 position, glm::vec2 size,
                        Transform* parent = nullptr) {
    RectTransform& rect = world.Rect(name, parent ? parent : &world.canvas->transform(), position, size);
    rect.sceneObject().AddComponent<Image>();
    rect.sceneObject().AddComponent<Recorder>([&](Recorder& r) {
      r.log = &log;
      r.name = name;
    });
    return rect;
  }
  // Events of one kind ("click", "down", ...) in order.
  Log Only(const std::string& kind) const {
    Log out;
    for (const std::string& line : log)
      if (line.rfind(kind + " ", 0) == 0) out.push_back(line);
    return out;
  }

  UiWorld world;
  Log log;
};

TEST_F(UiEventSystemTest, ClickNeedsPressAndReleaseOnTheSameElement) {
  Button("a", {-200, 0}, {100, 100});
  Button("b", {200, 0}, {100, 100});

  world.UiPress(world.At({-200, 0}));
  world.UiMove(world.At({200, 0}));
  world.UiRelease(world.At({200, 0}));  // up goes to where the press started; no click anywhere
  EXPECT_EQ(Only("down"), (Log{"down a"}));
  EXPECT_EQ(Only("up"), (Log{"up a"}));
  EXPECT_TRUE(Only("click").empty());

  world.UiPress(world.At({0, 0}));  // on nothing, released on b
  world.UiRelease(world.At({200, 0}));
  EXPECT_TRUE(Only("click").empty());

  log.clear();
  world.UiTap(world.At({200, 10}));
  EXPECT_EQ(log, (Log{"down b", "up b", "click b 1"}));
}

TEST_F(UiEventSystemTest, QuickSecondClickCountsTwoOnlyWithinTheLimitAndOnTheSameElement) {
  Button("a", {-200, 0}, {100, 100});
  Button("b", {200, 0}, {100, 100});
  const glm::vec2 a = world.At({-200, 0}), b = world.At({200, 0});
  // Taps take two frames; presses are kFrame * 2 + the wait apart.
  world.UiTap(a);
  world.Seconds(0.2);
  world.UiTap(a);
  world.Seconds(0.2);
  world.UiTap(a);
  world.Seconds(0.35);  // too late
  world.UiTap(a);
  world.UiTap(b);  // quick, but on another element
  world.UiTap(a);
  EXPECT_EQ(Only("click"),
            (Log{"click a 1", "click a 2", "click a 3", "click a 1", "click b 1", "click a 1"}));

  // A press that did not end in a click does not start a double click.
  log.clear();
  world.Seconds(1);
  world.UiPress(a);
  world.UiRelease(b);
  world.UiTap(a);
  EXPECT_EQ(Only("click"), (Log{"click a 1"}));
}

TEST_F(UiEventSystemTest, DoubleClickLimitIsUnscaledTime) {
  Button("a", {0, 0}, {100, 100});
  world.SetTimeScale(0);  // a paused game still counts real time
  world.UiTap(world.At({0, 0}));
  world.Seconds(0.4);
  world.UiTap(world.At({0, 0}));
  EXPECT_EQ(Only("click"), (Log{"click a 1", "click a 1"}));
}

TEST_F(UiEventSystemTest, EventsBubbleToTheNearestHandlerAndTheTopmostTargetWins) {
  RectTransform& a = Button("a", {0, 0}, {300, 300});
  RectTransform& label = world.Rect("label", &a, {0, 0}, {200, 50});
  label.sceneObject().AddComponent<TextLabel>();  // a raycast target without handlers
  Button("cover", {100, 0}, {100, 100});          // a later sibling over part of a

  world.UiTap(world.At({-50, 0}));   // on the label: goes to the button
  world.UiTap(world.At({100, 40}));  // on the cover
  EXPECT_EQ(Only("click"), (Log{"click a 1", "click cover 1"}));

  // A click-only element takes presses through its click handler.
  log.clear();
  RectTransform& plain = world.Rect("plain", {-400, 0}, {100, 100});
  plain.sceneObject().AddComponent<Image>();
  plain.sceneObject().AddComponent<ClickOnly>([&](ClickOnly& c) { c.log = &log; });
  world.UiTap(world.At({-400, 0}));
  EXPECT_EQ(Only("click"), (Log{"click 1"}));
  EXPECT_EQ(world.Ui().Pressed(), nullptr);
}

TEST_F(UiEventSystemTest, PassThroughGroupsAndNonTargetsLetTheElementBelowTakeThePointer) {
  Button("below", {0, 0}, {300, 300});
  RectTransform& top = Button("top", {0, 0}, {100, 100});
  auto* group = top.sceneObject().AddComponent<CanvasGroup>();

  group->blocksRaycasts = false;
  world.UiTap(world.At({0, 0}));
  group->blocksRaycasts = true;
  world.Seconds(1);
  top.sceneObject().GetComponent<Image>()->raycastTarget = false;
  world.UiTap(world.At({0, 0}));
  EXPECT_EQ(Only("click"), (Log{"click below 1", "click below 1"}));
}

TEST_F(UiEventSystemTest, EnterAndExitFollowTheHoveredChain) {
  RectTransform& panel = Button("panel", {0, 0}, {400, 400});
  Button("item", {100, 0}, {100, 100}, &panel);

  world.UiMove(world.At({-100, 0}));
  world.UiMove(world.At({100, 0}));  // into the child: the panel is not left
  world.UiMove(world.At({-100, 0}));
  world.UiMove(world.At({600, 0}));
  EXPECT_EQ(log, (Log{"enter panel", "enter item", "exit item", "exit panel"}));
  EXPECT_FALSE(world.Ui().IsPointerOverUI());

  log.clear();
  world.UiMove(world.At({100, 0}));  // straight onto the child: enters both, innermost first
  EXPECT_EQ(log, (Log{"enter item", "enter panel"}));
  EXPECT_TRUE(world.Ui().IsPointerOverUI());
  world.UiFrames(3);  // resting does not repeat events
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(UiEventSystemTest, ArrowKeysMoveTheSelectedElement) {
  Button("a", {-200, 0}, {100, 100});
  RectTransform& b = Button("b", {200, 0}, {100, 100});

  world.UiKey(Key::Right);  // nothing selected yet
  world.UiTap(world.At({-200, 0}));
  world.UiKey(Key::Right);
  world.Ui().SetSelectedObject(&b.sceneObject());
  world.UiKey(Key::Up);
  world.UiTap(world.At({0, 400}));  // a press on nothing clears the selection
  world.UiKey(Key::Down);
  EXPECT_EQ(Only("move"), (Log{"move a " + std::to_string(static_cast<int>(MoveDirection::Right)),
                               "move b " + std::to_string(static_cast<int>(MoveDirection::Up))}));
  EXPECT_EQ(world.Ui().SelectedObject(), nullptr);
}

TEST_F(UiEventSystemTest, AHandlerThatDestroysItsElementEndsThePressQuietly) {
  RectTransform& a = Button("a", {0, 0}, {100, 100});
  a.sceneObject().GetComponent<Recorder>()->onDown = [&] { world.DestroyImmediate(a.sceneObject()); };
  world.UiTap(world.At({0, 0}));
  world.UiTap(world.At({0, 0}));
  EXPECT_EQ(log, (Log{"enter a", "down a"}));
}

TEST_F(UiEventSystemTest, OneDispatchPerFrameAndTapsBetweenFramesStillClick) {
  Button("a", {0, 0}, {100, 100});
  world.Pointer().PushPointerPress(world.At({0, 0}));
  world.Pointer().PushPointerRelease(world.At({0, 0}));
  world.Step(UiWorld::kFrame);  // the press
  world.Dispatch();             // the same frame again: nothing new
  world.Step(UiWorld::kFrame);  // the release, kept for the next frame
  world.Dispatch();
  EXPECT_EQ(log, (Log{"enter a", "down a", "up a", "click a 1"}));
}

}  // namespace
