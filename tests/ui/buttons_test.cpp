// Push buttons, switch buttons, selectors and the switch indicator, driven by real pointer input
// at the widgets' screen rectangles.
#include <gtest/gtest.h>

#include "game/haptic_manager.h"
#include "platform/canvas/text_label.h"
#include "tests/ui/widget_fixture.h"
#include "tween/tween_color.h"
#include "tween/tween_position.h"
#include "ui/ui_button.h"
#include "ui/ui_button_selector.h"
#include "ui/ui_button_switch.h"
#include "ui/ui_switch.h"

namespace ui_widgets {
namespace {

using clackworks::UIButton;
using clackworks::UIButtonSelector;
using clackworks::UIButtonSwitch;
using platform::HapticPreset;

// Also the base of the switch and selector fixtures, which reuse the world and log but place their
// own widget at the same spot. They do not call MakeButton, so one widget at a time receives the
// pointer.
class ButtonTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  EventLog log;

  // A push button wired to the log, in the middle of the screen.
  UIButton& MakeButton(std::string eventName) {
    // The lambda captures the eventName parameter by reference and moves from it, so it has to run
    // exactly once and before MakeButton returns.
    return *world.Target("Button", {0, 0}, {300, 120}).AddComponent<UIButton>([&](UIButton& b) {
      b.eventName = std::move(eventName);
      b.hapticType = HapticPreset::LightImpact;
      b.PointerEnter.AddListener(log.Note("enter"));
      b.PointerExit.AddListener(log.Note("exit"));
      b.PointerDown.AddListener(log.Note("down"));
      b.PointerUp.AddListener(log.Note("up"));
      b.PointerClick.AddListener(log.Note("click"));
      b.PointerClickDouble.AddListener(log.Note("double"));
      b.PointerMove.AddListener(log.Note("move"));
    });
  }
};

TEST_F(ButtonTest, TapRaisesPointerEventsInOrderAndEmitsOnClick) {
  UIButton& button = MakeButton("buy");
  auto emitted = world.CountEvents("buy");
  // Written to the same log as the button's own events, which lets the test fix the order between
  // them: the click listeners run before the bus event.
  world.Bus().Subscribe("buy", log.Note("bus"), "");

  world.UiPress(world.Centre(button.sceneObject()));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"enter", "down"}));
  EXPECT_EQ(*emitted, 0) << "the event goes with the click, not the press";
  // Only the press has happened so far, so the haptic does not wait for the click.
  EXPECT_EQ(world.HapticsPlayed(), std::vector<HapticPreset>{HapticPreset::LightImpact});

  world.UiRelease(world.Centre(button.sceneObject()));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"enter", "down", "up", "click", "bus"}));
  EXPECT_EQ(*emitted, 1);

  world.UiKey(platform::Key::Right);  // the press selected the button
  // This is navigation from the arrow key, not pointer motion: the pointer has stayed at the
  // centre since the press.
  EXPECT_EQ(log.Count("move"), 1);
  world.UiMove({5, 5});
  EXPECT_EQ(log.Count("exit"), 1);
}

TEST_F(ButtonTest, DoubleClickEmitsTwiceAndRaisesDoubleOnce) {
  UIButton& button = MakeButton("speed_up");
  auto emitted = world.CountEvents("speed_up");
  const glm::vec2 at = world.Centre(button.sceneObject());
  // The two taps follow each other with no waiting, so the second completes a double click. Both
  // still count as clicks and both emit, hence 2 clicks, 2 emits and 1 double.
  world.UiTap(at);
  world.UiTap(at);
  EXPECT_EQ(*emitted, 2);
  EXPECT_EQ(log.Count("click"), 2);
  EXPECT_EQ(log.Count("double"), 1);
  // The double comes after the second click and its event.
  EXPECT_EQ(log.entries.back(), "double");

  world.Seconds(1);
  world.UiTap(at);  // a slow third click counts 1 again
  EXPECT_EQ(log.Count("double"), 1);
}

TEST_F(ButtonTest, ReleaseOutsideRaisesUpButNoClick) {
  UIButton& button = MakeButton("buy");
  auto emitted = world.CountEvents("buy");
  world.UiPress(world.Centre(button.sceneObject()));
  // The pointer leaves while still pressed. The button that took the press is told of the release
  // wherever it happens, but a click needs the release to be over it, and the bus event depends on
  // the click.
  world.UiMove({5, 5});
  world.UiRelease({5, 5});
  EXPECT_EQ(log.Count("up"), 1);
  EXPECT_EQ(log.Count("click"), 0);
  EXPECT_EQ(*emitted, 0);
}

TEST_F(ButtonTest, HapticsOffPlaysNothing) {
  UIButton& button = MakeButton("");
  // Switched off after the button was made, so the setting has to be consulted at the press and
  // not stored when the button is created.
  clackworks::HapticManager::Instance()->SetEnabled(false);
  world.UiTap(world.Centre(button.sceneObject()));
  EXPECT_TRUE(world.HapticsPlayed().empty());
  EXPECT_EQ(log.Count("click"), 1);
}

TEST_F(ButtonTest, ClickSoundPlaysOnPointerDown) {
  UIButton& button = MakeButton("");
  // Set after the button was created, so the sound is read when the press arrives.
  button.audioClick = world.Sound();
  world.UiPress(world.Centre(button.sceneObject()));
  EXPECT_EQ(world.VoicesPlaying(), 1);
  world.UiRelease(world.Centre(button.sceneObject()));
  // Still one voice and not two: neither the release nor the click starts the sound again.
  EXPECT_EQ(world.VoicesPlaying(), 1);
}

// ---- Switch button

class SwitchButtonTest : public ButtonTest {
 protected:
  // This initialiser runs after the base fixture is complete, so the world and log it uses already
  // exist. Enter, exit and up are not wired, which keeps the expected logs shorter than those of
  // the push button.
  UIButtonSwitch& button =
      *world.Target("Switch", {0, 0}, {300, 120}).AddComponent<UIButtonSwitch>([&](UIButtonSwitch& b) {
        b.eventName = "ui_button_switch_audio";
        b.On.AddListener(log.Note("on"));
        b.Off.AddListener(log.Note("off"));
        b.PointerDown.AddListener(log.Note("down"));
        b.PointerClick.AddListener(log.Note("click"));
      });
  std::vector<bool> seen;  // the data slot as each raise of the event saw it

  SwitchButtonTest() {
    // The slot is read inside the callback, so the test sees the value as it stood at each raise;
    // a state stored only after the raise would show up as the old value.
    world.Bus().Subscribe(
        button.eventName, [this] { seen.push_back(world.Bus().GetDataBool(button.eventName)); }, "");
  }
};

TEST_F(SwitchButtonTest, TapTogglesOnceAndEmitsTwiceWithTheNewState) {
  const glm::vec2 at = world.Centre(button.sceneObject());
  world.UiPress(at);
  EXPECT_TRUE(button.State());
  EXPECT_EQ(log.entries, (std::vector<std::string>{"down", "on"}));
  EXPECT_EQ(seen, std::vector<bool>{true}) << "emitted at pointer down already";

  world.UiRelease(at);
  // The release raises the event again without toggling, so subscribers hear of each tap twice
  // with the same value. Over two taps that gives true, true, false, false.
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_EQ(log.Count("on"), 1);

  // Keeps the next tap from counting as the second half of a double click.
  world.Seconds(1);
  world.UiTap(at);
  EXPECT_FALSE(button.State());
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(log.Count("off"), 1);
}

TEST_F(SwitchButtonTest, StateWritesRaiseOnOrOffEveryTimeButNeverTheBusEvent) {
  button.SetState(true);
  // Writing the state it already has is not filtered out, unlike SetState on TweenMaterial;
  // listeners of On must cope with repeats.
  button.SetState(true);
  button.SetState(false);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"on", "on", "off"}));
  EXPECT_TRUE(seen.empty());
}

TEST_F(SwitchButtonTest, OffFollowsAStateThatOnsListenerTurnedBack) {
  // Added after the fixture's own listener, so "on" is logged before this one writes the state
  // again from inside the raise. The inner write raises Off and not On, so the nesting ends after
  // one level.
  button.On.AddListener([this] { button.SetState(false); });
  button.SetState(true);
  // on, then the listener's own write raised off; the outer write reads false and raises off too.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"on", "off", "off"}));
}

// ---- Selector

class SelectorTest : public ButtonTest {
 protected:
  SceneObject& object = world.Target("Selector", {0, 0}, {300, 120});
  // The label is as large as the selector and lies on top of it, so it is taken out of hit testing
  // to leave the pointer to the selector. It must be declared before the selector, whose setup
  // stores its address.
  platform::TextLabel& label =
      *world.Rect("Label", &object.transform(), {0, 0}, {300, 120})
           .sceneObject()
           .AddComponent<platform::TextLabel>([](platform::TextLabel& t) { t.raycastTarget = false; });
  UIButtonSelector& selector = *object.AddComponent<UIButtonSelector>([&](UIButtonSelector& s) {
    s.textValue = &label;
    s.eventName = "ui_button_selector_quality";
    s.values = {"Low", "Medium", "High", "Ultra"};
    s.hapticType = HapticPreset::Selection;
    s.PointerDown.AddListener(log.Note("down"));
  });
};

TEST_F(SelectorTest, ClickAfterTheLastEntryWrapsToTheFirstAndSendsItAsAuthored) {
  // Index 3 is the last of four entries, so one click moves to 4, which wraps to 0. Upper case
  // belongs to the label alone: Value and the bus slot keep "Low" as written in the list.
  selector.SetIndex(3);
  EXPECT_EQ(label.Text(), "ULTRA");
  std::vector<std::string> sent;
  world.Bus().Subscribe(
      selector.eventName, [&] { sent.push_back(world.Bus().GetDataString(selector.eventName)); }, "");

  world.UiPress(world.Centre(object));
  EXPECT_EQ(log.Count("down"), 1);
  EXPECT_EQ(world.HapticsPlayed(), std::vector<HapticPreset>{HapticPreset::Selection});
  // The switch button emits at the press, but the selector changes and sends only with the click.
  EXPECT_TRUE(sent.empty());
  world.UiRelease(world.Centre(object));
  EXPECT_EQ(selector.Index(), 0);
  EXPECT_EQ(selector.Value(), "Low");
  EXPECT_EQ(label.Text(), "LOW");
  EXPECT_EQ(sent, std::vector<std::string>{"Low"});
}

TEST_F(SelectorTest, IndexWrapsByTheMathematicalRemainder) {
  // The C++ remainder keeps the sign of the dividend: -1 % 4 is -1, which is no valid index, while
  // the wrap expected here gives 3. Likewise -5 gives 3 and -8 gives 0.
  const struct {
    int written;
    int index;
    const char* shown;
  } cases[] = {{-1, 3, "ULTRA"}, {4, 0, "LOW"},  {5, 1, "MEDIUM"},
               {-5, 3, "ULTRA"}, {2, 2, "HIGH"}, {-8, 0, "LOW"}};
  for (const auto& c : cases) {
    selector.SetIndex(c.written);
    EXPECT_EQ(selector.Index(), c.index) << "Index = " << c.written;
    EXPECT_EQ(label.Text(), c.shown) << "Index = " << c.written;
  }
  auto emitted = world.CountEvents(selector.eventName);
  // The loop ended at index 0, so this is a real change of value, and it still stays off the bus.
  selector.SetIndex(1);
  EXPECT_EQ(*emitted, 0);
}

TEST_F(SelectorTest, ValueSelectsOnlyAnExactlyListedName) {
  selector.SetValue("High");
  EXPECT_EQ(selector.Index(), 2);
  // This name differs from a listed one only in case and the next is not listed at all; neither
  // moves the index from 2 or falls back to 0.
  selector.SetValue("ultra");
  selector.SetValue("Extreme");
  EXPECT_EQ(selector.Index(), 2);
  EXPECT_EQ(selector.Value(), "High");
  EXPECT_EQ(label.Text(), "HIGH");
}

TEST_F(SelectorTest, WithoutValuesClicksAndIndexWritesChangeNothing) {
  // With an empty list there is no length to wrap by, so both ways of changing the index, the
  // write and the click, must stop before the remainder is taken.
  selector.values.clear();
  // A marker text: if either path refreshed the label, it would be overwritten.
  label.SetText("as authored");
  auto emitted = world.CountEvents(selector.eventName);
  selector.SetIndex(2);
  world.UiTap(world.Centre(object));
  EXPECT_EQ(selector.Index(), 0);
  EXPECT_EQ(label.Text(), "as authored");
  EXPECT_EQ(*emitted, 0);
  EXPECT_EQ(log.Count("down"), 1) << "the press still gives its feedback";
}

// ---- Switch indicator

TEST(UISwitchTest, StateDrivesKnobAndBothLabels) {
  WidgetWorld world;
  // Starts at the out position, so the first half of the test has to move it.
  auto& knob = world.Rect("Knob", {-50, 0}, {60, 60}).sceneObject();
  auto* indicator = knob.AddComponent<clackworks::TweenPosition>([](clackworks::TweenPosition& t) {
    t.valueIn = {50, 0, 0};
    t.valueOut = {-50, 0, 0};
    t.timeIn = t.timeOut = 0.2f;
  });
  auto colorLabel = [&](const char* name) {
    SceneObject& object = world.Rect(name, {0, 100}, {100, 50}).sceneObject();
    object.AddComponent<platform::TextLabel>();
    return object.AddComponent<clackworks::TweenColor>([](clackworks::TweenColor& t) {
      t.valueIn = {1, 1, 1, 1};
      t.valueOut = {0.5f, 0.5f, 0.5f, 1};
      t.timeIn = t.timeOut = 0.2f;
    });
  };
  auto* textOn = colorLabel("On");
  auto* textOff = colorLabel("Off");
  auto* sw = world.Create("Switch")->AddComponent<clackworks::UISwitch>([&](clackworks::UISwitch& s) {
    s.indicator = indicator;
    s.textOn = textOn;
    s.textOff = textOff;
  });

  // No frame has run yet, so the switch has to pass the state on to its three tweens even before
  // their first frame.
  sw->SetState(true);
  world.Seconds(0.5);
  EXPECT_TRUE(sw->State());
  ui_test::ExpectNear(WidgetWorld::Anchored(knob), {50, 0});
  // EXPECT_FLOAT_EQ allows only a few units in the last place, so the tween has to land on its end
  // value and not merely come close.
  EXPECT_FLOAT_EQ(textOn->GetComponent<platform::TextLabel>()->Color().r, 1.0f);
  // The "off" label runs opposite to the switch: it goes to its out colour (0.5) when the state is
  // true and to its in colour (1.0) when it is false.
  EXPECT_FLOAT_EQ(textOff->GetComponent<platform::TextLabel>()->Color().r, 0.5f);

  sw->SetState(false);
  world.Seconds(0.5);
  // This is also where the knob was authored; it proves a movement only because the first half
  // ended at 50.
  ui_test::ExpectNear(WidgetWorld::Anchored(knob), {-50, 0});
  EXPECT_FLOAT_EQ(textOn->GetComponent<platform::TextLabel>()->Color().r, 0.5f);
  EXPECT_FLOAT_EQ(textOff->GetComponent<platform::TextLabel>()->Color().r, 1.0f);
}

}  // namespace
}  // namespace ui_widgets
