// HUD items (real-time animation steps, then destroyed) and the notification banner (phases in
// scaled time, restarted by every Show).
#include <gtest/gtest.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text_label.h"
#include "tests/ui/widget_fixture.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"
#include "tween/tween_size.h"
#include "ui/ui_hud_area.h"
#include "ui/ui_hud_item.h"
#include "ui/ui_notification.h"
#include "ui/world_to_canvas.h"

namespace ui_widgets {
namespace {

using clackworks::UIHudArea;
using clackworks::UIHudItem;

// Plays HUD items and a notification banner in a test world and samples their positions, opacities
// and tween states at chosen moments on either side of a phase change. An item test fills the
// fixture's steps before calling Add, because the template factory copies them into each new item.
// Linear is passed as the set-up callback of the item's tweens, so a value halfway through a step
// is simply the midpoint. The banner is built once per test from its parts, and Show then drives
// its tweens over time.
template <class T> void Linear(T& tween) { tween.easeIn = tween.easeOut = platform::Ease::Linear; }

class HudTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  std::vector<UIHudItem::StepInfo> steps;  // of the items made from now on
  UIHudArea& area = *world.Rect("HUD", {0, 0}, {1080, 1920}).sceneObject().AddComponent<UIHudArea>();

  HudTest() {
    // Runs for each new item and reads steps at that moment; later changes to steps do not reach
    // items already made.
    world.RegisterTemplate("HUD Item", [this](platform::World& w, Transform* parent) {
      SceneObject* item = w.CreateWith<platform::RectTransform>("HUD Item", parent);
      auto* label = item->AddComponent<platform::TextLabel>();
      item->AddComponent<clackworks::TweenAlpha>(Linear<clackworks::TweenAlpha>);
      item->AddComponent<clackworks::TweenScale>(Linear<clackworks::TweenScale>);
      item->AddComponent<clackworks::TweenPosition>(Linear<clackworks::TweenPosition>);
      item->AddComponent<UIHudItem>([&](UIHudItem& i) {
        i.text = label;
        i.stepInfos = steps;
      });
      return item;
    });
    area.prefabInfos = {{UIHudArea::Type::AddPoint, *world.FindTemplate("HUD Item")}};
    world.Frames(1);
  }
  // Places the 2D point on the z = 0 plane before mapping, to give the canvas position expected
  // for an item added there.
  glm::vec2 CanvasPoint(glm::vec2 world2) {
    return clackworks::WorldToCanvas(*world.camera, world.canvas->Size(), glm::vec3(world2, 0));
  }
};

TEST_F(HudTest, AnItemStartsAtTheMappedPointShowsTheAmountAndMovesByTheOffsets) {
  // A step holds opacity, scale, offset, ease and the time taken to reach the next step. Here the
  // item goes from opaque, scale 1 and no offset to transparent, scale 2 and 80 units up in 0.5 s.
  // The last step has nothing to move to, so its time is 0.
  steps = {{1, 1, {0, 0}, platform::Ease::Linear, 0.5f}, {0, 2, {0, 80}, platform::Ease::Linear, 0}};
  const glm::vec2 p = CanvasPoint({2, -3});
  Ref<UIHudItem> item = area.Add(1234567, {2, -3}, UIHudArea::Type::AddPoint);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text->Text(), "+ $1234567");
  EXPECT_EQ(item->Point(), 1234567);
  ui_test::ExpectNear(WidgetWorld::Anchored(item->sceneObject()), p);

  world.Seconds(0.25);
  // Halfway through the 0.5 s: 80 / 2 = 40 units up, scale 1.5, opacity 0.5.
  ui_test::ExpectNear(WidgetWorld::Anchored(item->sceneObject()), p + glm::vec2(0, 40), 2.0f);
  EXPECT_NEAR(item->transform().LocalScale().x, 1.5f, 0.05f);
  EXPECT_NEAR(item->text->Color().a, 0.5f, 0.05f);
  world.Seconds(0.3);
  // At 0.55 s the movement is over and the item destroyed, which the handle reports by turning
  // false.
  EXPECT_FALSE(item);
}

TEST_F(HudTest, ThreeStepsLastTheirTimesInRealTimeEvenWhenPaused) {
  steps = {{1, 1, {0, 0}, platform::Ease::Linear, 0.3f},
           {1, 1, {0, 40}, platform::Ease::Linear, 0.4f},
           {0, 1, {0, 80}, platform::Ease::Linear, 0}};
  world.SetTimeScale(0);
  Ref<UIHudItem> item = area.Add(5, {0, 0}, UIHudArea::Type::AddPoint);
  world.Seconds(0.2);
  // Copied out now, about two thirds of the way through the first movement of 0.3 s.
  const float firstMove = WidgetWorld::Anchored(item->sceneObject()).y;
  EXPECT_GT(firstMove, 0.0f) << "moves while the game is paused";
  world.Seconds(0.45);
  ASSERT_TRUE(item) << "alive at 0.65 s";
  // The first movement ends at 40, so anything above that belongs to the second, which runs from
  // 0.3 to 0.7 s.
  EXPECT_GT(WidgetWorld::Anchored(item->sceneObject()).y, 40.0f) << "the second movement started";
  world.Seconds(0.1);
  EXPECT_FALSE(item) << "gone after 0.3 + 0.4 s";
}

TEST_F(HudTest, FewerThanTwoStepsDestroyTheItemInTheFrameItWasAdded) {
  // A movement needs two steps, so neither none nor one gives the item anything to play.
  for (std::size_t count : {0u, 1u}) {
    steps.assign(count, {1, 1, {0, 50}, platform::Ease::Linear, 1});
    Ref<UIHudItem> item = area.Add(1, {0, 0}, UIHudArea::Type::AddPoint);
    ASSERT_TRUE(item);
    // Add still returns a live item at the mapped point, and the lone step's offset of 50 is not
    // applied to it.
    ui_test::ExpectNear(WidgetWorld::Anchored(item->sceneObject()), {0, 0});
    // A single frame is enough even though the lone step has a time of 1 s.
    world.Frames(1);
    EXPECT_FALSE(item) << count << " steps";
  }
}

TEST_F(HudTest, ATypeWithoutATemplateShowsNothing) {
  // Covers both ways a template can be absent: first an entry with an empty prefab, then no entry
  // at all.
  area.prefabInfos.front().prefab = {};
  EXPECT_EQ(area.Add(1, {0, 0}, UIHudArea::Type::AddPoint), nullptr);
  area.prefabInfos.clear();
  EXPECT_EQ(area.Add(1, {0, 0}, UIHudArea::Type::AddPoint), nullptr);
  // A refused Add must not leave a half-made child behind in the area.
  EXPECT_EQ(area.transform().ChildCount(), 0);
}

// ---- Notification

class NotificationTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  SceneObject& banner = world.Rect("Banner", {0, 600}, {200, 120}).sceneObject();
  // The three tweens on the banner itself are not assigned to the notification below, which has to
  // find them on its own object. They and the parts are declared before it because its set-up
  // callback points at them.
  clackworks::TweenAlpha& ownAlpha = *banner.AddComponent<clackworks::TweenAlpha>();
  clackworks::TweenScale& ownScale = *banner.AddComponent<clackworks::TweenScale>();
  clackworks::TweenSize& ownSize = *banner.AddComponent<clackworks::TweenSize>([](clackworks::TweenSize& t) {
    // The banner widens from 200 to 800 at a constant height, taking 0.2 s each way.
    t.valueIn = {800, 120};
    t.valueOut = {200, 120};
    t.timeIn = t.timeOut = 0.2f;
  });
  clackworks::TweenAlpha& fill = Part("Fill");
  clackworks::TweenAlpha& areaText = Part("Area Text");
  clackworks::TweenAlpha& areaIndicator = Part("Area Indicator");
  platform::Image& icon = *world.Rect("Icon", &banner.transform(), {0, 0}, {100, 100})
                               .sceneObject()
                               .AddComponent<platform::Image>();
  platform::TextLabel& text = *world.Rect("Text", &banner.transform(), {0, 0}, {600, 100})
                                   .sceneObject()
                                   .AddComponent<platform::TextLabel>();
  platform::SpriteRef sprite = std::make_shared<platform::Sprite>();
  clackworks::UINotification& notification =
      *banner.AddComponent<clackworks::UINotification>([&](clackworks::UINotification& n) {
        n.showTime = 3;
        // Two entries share one key on purpose: Show must take the first, which the expected text
        // and sprite confirm.
        n.notificationInfos = {{"unlock", sprite, "Area unlocked", world.Sound()},
                               {"unlock", nullptr, "second", nullptr}};
        n.icon = &icon;
        n.text = &text;
        n.fillHighlight = &fill;
        n.areaText = &areaText;
        n.areaIndicator = &areaIndicator;
      });

  clackworks::TweenAlpha& Part(const char* name) {
    SceneObject& part = world.Rect(name, &banner.transform(), {0, 0}, {100, 100}).sceneObject();
    part.AddComponent<platform::CanvasGroup>();
    return *part.AddComponent<clackworks::TweenAlpha>();
  }
  // Which tweens stand at their in side: own alpha, own scale, fill, size, text area, indicator.
  std::vector<bool> Phase() const {
    return {ownAlpha.State(), ownScale.State(), fill.State(),
            ownSize.State(),  areaText.State(), areaIndicator.State()};
  }
};

TEST_F(NotificationTest, ShowRunsThePhasesInScaledTime) {
  world.Frames(1);
  notification.Show("unlock");
  EXPECT_EQ(text.Text(), "Area unlocked");
  EXPECT_EQ(icon.sprite, sprite);
  EXPECT_EQ(world.VoicesPlaying(), 1);
  using V = std::vector<bool>;
  // The banner's own opacity and scale and the highlight go in during the Show call itself, before
  // any frame has passed.
  EXPECT_EQ(Phase(), (V{true, true, true, false, false, false}));
  world.Seconds(0.65);
  EXPECT_EQ(Phase(), (V{true, true, true, false, false, false}));
  world.Seconds(0.1);
  // The size opens between 0.65 and 0.75 s.
  EXPECT_EQ(Phase(), (V{true, true, true, true, false, false}));
  world.Seconds(0.5);  // 1.25 s
  EXPECT_EQ(Phase(), (V{true, true, true, true, true, true}));
  world.Seconds(3.0);  // 4.25 s: text hidden, size narrowing
  // The text went in at 1.2 s and stays for showTime: 1.2 + 3 = 4.2 s, just before this check.
  EXPECT_EQ(Phase(), (V{true, true, true, false, false, true}));
  world.Seconds(0.5);  // 4.75 s: popped out; highlight and indicator get no out call
  EXPECT_EQ(Phase(), (V{false, false, true, false, false, true}));
}

TEST_F(NotificationTest, APausedGameFreezesTheSequenceBetweenPhases) {
  world.Frames(1);
  notification.Show("unlock");
  // Stops before the size opens, so a sequence running on real time would open it during the five
  // paused seconds.
  world.Seconds(0.5);
  world.SetTimeScale(0);
  world.Seconds(5);
  EXPECT_FALSE(ownSize.State());
  world.SetTimeScale(1);
  // 0.5 + 0.25 = 0.75 s of scaled time, just past the moment the size opens.
  world.Seconds(0.25);
  EXPECT_TRUE(ownSize.State());
}

TEST_F(NotificationTest, ASecondShowRestartsFromTheFirstPhase) {
  world.Frames(1);
  notification.Show("unlock");
  world.Seconds(1);
  // Replaces the running sequence. The checks below fall 0.5 s and 3.5 s after this call, before
  // the text goes in at 1.2 s and before it is hidden at 4.2 s.
  notification.Show("unlock");
  world.Seconds(0.5);  // the first sequence would have revealed the text at 1.2 s
  EXPECT_FALSE(areaText.State());
  world.Seconds(3.0);  // 4.5 s: the first sequence would have hidden it again at 4.2 s
  EXPECT_TRUE(areaText.State());
}

TEST_F(NotificationTest, AnUnknownKeyOnlyActivatesTheBanner) {
  world.Frames(1);
  banner.SetActive(false);
  text.SetText("as authored");
  // Keys are case-sensitive, so this one matches neither entry.
  notification.Show("Unlock");
  EXPECT_TRUE(banner.ActiveSelf());
  EXPECT_EQ(text.Text(), "as authored");
  world.Seconds(1);
  // A found key would have set three of the tweens straight away, so six at their out side mean
  // that no sequence began.
  EXPECT_EQ(Phase(), std::vector<bool>(6, false));
}

}  // namespace
}  // namespace ui_widgets
