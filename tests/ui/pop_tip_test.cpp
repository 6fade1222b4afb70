// Pop tips: releases spaced by addTime, the stack moving one pose per release, retirement at the
// exit pose and by stay time, reuse of idle entries, content, Clear.
#include <gtest/gtest.h>

#include "platform/canvas/text_label.h"
#include "platform/core/log.h"
#include "tests/ui/widget_fixture.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"
#include "ui/ui_pop_tip.h"
#include "ui/ui_pop_tip_item.h"

namespace ui_widgets {
namespace {

using clackworks::PopTipPayload;
using clackworks::PopTipType;
using clackworks::UIPopTip;
using clackworks::UIPopTipItem;

constexpr const char* kItem = "Pop Tip Item";

// An entry: a text label with the three tweens (linear) and the item.
SceneObject* BuildItem(platform::World& w, Transform* parent) {
  // Serves as the registered template and, in PopTipItemTest, as a direct builder. The label is
  // added before the item because the item's text field is pointed at it.
  SceneObject* item = w.CreateWith<platform::RectTransform>(kItem, parent);
  auto* label = item->AddComponent<platform::TextLabel>();
  item->AddComponent<clackworks::TweenAlpha>(
      [](clackworks::TweenAlpha& t) { t.easeIn = t.easeOut = platform::Ease::Linear; });
  item->AddComponent<clackworks::TweenScale>(
      [](clackworks::TweenScale& t) { t.easeIn = t.easeOut = platform::Ease::Linear; });
  item->AddComponent<clackworks::TweenPosition>(
      [](clackworks::TweenPosition& t) { t.easeIn = t.easeOut = platform::Ease::Linear; });
  item->AddComponent<UIPopTipItem>([&](UIPopTipItem& i) { i.text = label; });
  return item;
}

// The world is declared first because area is built inside it. Each stepInfos row holds alpha,
// scale, position and stay time. Row 0 is the pose a tip starts from and the last row is the exit
// pose, so with five rows a tip counts as shown at steps 1 to 3.
class PopTipTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  UIPopTip& area =
      *world.Rect("Pop Tips", {0, 0}, {600, 800}).sceneObject().AddComponent<UIPopTip>([&](UIPopTip& p) {
        p.addTime = 0.5f;
        p.timeStep = 0.2f;
        // Five poses rising 100 units each; stay times long enough not to matter unless a test says so.
        p.stepInfos = {{0, 0.5f, {0, 0}, 10},
                       {1, 1, {0, 100}, 10},
                       {1, 1, {0, 200}, 10},
                       {0.6f, 0.8f, {0, 300}, 10},
                       {0, 0.5f, {0, 400}, 10}};
      });

  // The template has to be registered before FindTemplate can return it, and the prefab must be
  // set before the first release needs it.
  PopTipTest() {
    world.RegisterTemplate(kItem, BuildItem);
    area.popTipItemPrefab = *world.FindTemplate(kItem);
    world.Frames(1);
  }

  // Lists the steps with the oldest entry first. A destroyed entry shows as -1 instead of being
  // skipped, so a stale reference makes the comparison fail.
  std::vector<int> ActiveSteps() const {
    std::vector<int> steps;
    for (const auto& item : area.activeItems) steps.push_back(item ? item->step : -1);
    return steps;
  }
  static float Alpha(const UIPopTipItem& item) { return item.GetComponent<platform::TextLabel>()->Color().a; }
  static float Scale(const UIPopTipItem& item) { return item.transform().LocalScale().x; }
  static glm::vec2 Position(const UIPopTipItem& item) { return WidgetWorld::Anchored(item.sceneObject()); }
};

TEST_F(PopTipTest, TipsAddedTogetherAppearAddTimeApartPushingTheEarlierOnes) {
  area.AddPureText("one");
  area.AddPureText("two");
  area.AddPureText("three");
  // The first release is due at 0.5 s, so nothing is shown at 0.45 s and one tip at 0.55 s. The
  // next two are due at about 1.0 and 1.5 s. Each check comes 0.05 s after a release, which leaves
  // room for frame rounding.
  world.Seconds(0.45);
  EXPECT_TRUE(area.activeItems.empty());
  world.Seconds(0.1);
  // A release moves the new entry too, from the starting pose to step 1, so step 0 does not appear
  // in the list.
  EXPECT_EQ(ActiveSteps(), std::vector<int>{1});
  world.Seconds(0.5);
  EXPECT_EQ(ActiveSteps(), (std::vector<int>{2, 1}));
  world.Seconds(0.5);
  EXPECT_EQ(ActiveSteps(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(area.activeItems.front()->text->Text(), "one");
  EXPECT_EQ(area.activeItems.back()->text->Text(), "three");
  EXPECT_EQ(area.PendingCount(), 0u);

  // Longer than the 0.2 s timeStep, so the tweens begun by the third release have finished and the
  // oldest entry stands exactly in pose 3.
  world.Seconds(0.3);
  const UIPopTipItem& oldest = *area.activeItems.front();
  ui_test::ExpectNear(Position(oldest), {0, 300});
  EXPECT_NEAR(Alpha(oldest), 0.6f, 1e-4f);
  EXPECT_NEAR(Scale(oldest), 0.8f, 1e-4f);
}

TEST_F(PopTipTest, TheEntryReachingTheExitPoseRetiresAtOnceAndIsReusedNext) {
  area.addTime = 0;  // one release a frame
  for (int i = 0; i < 3; ++i) area.AddPureText("tip");
  world.Frames(3);
  ASSERT_EQ(ActiveSteps(), (std::vector<int>{3, 2, 1}));
  Ref<UIPopTipItem> first = area.activeItems.front();

  // The fourth release moves the oldest entry from step 3 to 4, the last index of five poses. It
  // goes to the idle list in that same move, while its tween is still running.
  area.AddPureText("fourth");
  world.Frames(1);
  EXPECT_EQ(ActiveSteps(), (std::vector<int>{3, 2, 1}));
  ASSERT_EQ(area.idleItems.size(), 1u);
  EXPECT_EQ(area.idleItems.front(), first);
  EXPECT_EQ(first->step, 4);
  EXPECT_FALSE(first->isActive);
  world.Frames(3);
  // Earlier moves had one frame each, far too short for a 0.2 s tween. Being above 300 this early
  // therefore needs the last move to start from pose 3 itself, not from where the entry had got
  // to.
  EXPECT_GT(Position(*first).y, 300.0f) << "still on its way to the exit pose";
  EXPECT_LT(Position(*first).y, 400.0f);

  area.AddPureText("fifth");
  world.Frames(1);
  // The entry is taken back in the middle of its exit tween, so reuse must reset the step and the
  // text.
  EXPECT_EQ(area.activeItems.back(), first);
  EXPECT_EQ(first->text->Text(), "fifth");
  EXPECT_EQ(first->step, 1);
  // Three shown entries and one idle entry make four children. Each release from now on can retire
  // one and reuse one.
  EXPECT_EQ(area.transform().ChildCount(), 4) << "no new entry was made";
}

TEST_F(PopTipTest, WithTwoStepsEveryTipRetiresInTheMoveThatReleasesIt) {
  // With two poses, step 1 is already the exit pose, so the release that moves an entry from 0 to
  // 1 also retires it. The stay time of 0 must then have no effect.
  area.stepInfos = {{1, 1, {0, 0}, 0}, {0, 2, {0, 100}, 0}};
  area.AddPureText("a");
  world.Seconds(0.55);
  EXPECT_TRUE(area.activeItems.empty());
  ASSERT_EQ(area.idleItems.size(), 1u);
  Ref<UIPopTipItem> entry = area.idleItems.front();
  world.Seconds(0.3);
  ui_test::ExpectNear(Position(*entry), {0, 100});
  EXPECT_NEAR(Scale(*entry), 2.0f, 1e-4f) << "animated to the exit pose, not faded by its stay timer";

  // The second tip goes through the same entry, which is back at the front of the idle list after
  // its own release, so the child count stays at 1.
  area.AddPureText("b");
  world.Seconds(0.55);
  EXPECT_EQ(area.idleItems.front(), entry);
  EXPECT_EQ(area.transform().ChildCount(), 1);
}

TEST_F(PopTipTest, ALoneTipFadesInPlaceAfterItsStayTime) {
  area.stepInfos[1].stayTime = 1;
  area.AddPureText("alone");
  world.Seconds(0.55);
  ASSERT_EQ(area.activeItems.size(), 1u);
  Ref<UIPopTipItem> tip = area.activeItems.front();
  // The release was at about 0.5 s and the clock is now at 1.4 s. The stay time of 1 s ends at
  // about 1.5 s, between this check and the next.
  world.Seconds(0.85);  // 0.9 s at step 1
  EXPECT_TRUE(tip->isActive);
  EXPECT_NEAR(Alpha(*tip), 1.0f, 1e-4f);

  world.Seconds(0.2);  // past the stay time
  EXPECT_FALSE(tip->isActive);
  EXPECT_TRUE(area.activeItems.empty());
  EXPECT_EQ(area.idleItems.front(), tip);
  EXPECT_EQ(tip->step, 3) << "steps - 2";
  // The 0.2 s fade is over. Alpha 0 and scale 0.5 come from the exit pose, but the position is
  // still that of step 1.
  world.Seconds(0.3);
  EXPECT_NEAR(Alpha(*tip), 0.0f, 1e-4f);
  EXPECT_NEAR(Scale(*tip), 0.5f, 1e-4f);
  ui_test::ExpectNear(Position(*tip), {0, 100});
}

// Left open: a newer entry whose stay time runs out first retires itself, not the oldest entry.
TEST_F(PopTipTest, AnExpiringEntryRetiresItselfEvenWhenItIsNotTheOldest) {
  // The releases fall at 0.2 and 0.4 s. The older entry spends only 0.2 s at step 1, less than its
  // 0.3 s stay time, and then gets the 10 s of step 2. The newer one stays at step 1 and runs out
  // at about 0.7 s, before the check at 0.85 s.
  area.addTime = 0.2f;
  area.stepInfos[1].stayTime = 0.3f;
  area.AddPureText("older");
  area.AddPureText("newer");
  world.Seconds(0.45);
  ASSERT_EQ(ActiveSteps(), (std::vector<int>{2, 1}));
  Ref<UIPopTipItem> older = area.activeItems.front();
  Ref<UIPopTipItem> newer = area.activeItems.back();
  world.Seconds(0.4);
  EXPECT_EQ(area.activeItems.size(), 1u);
  EXPECT_EQ(area.activeItems.front(), older);
  EXPECT_TRUE(older->isActive);
  EXPECT_EQ(area.idleItems.front(), newer);
}

TEST_F(PopTipTest, ClearDestroysTheShownEntriesAndDropsPendingTipsButKeepsIdleOnes) {
  area.addTime = 0;
  for (int i = 0; i < 4; ++i) area.AddPureText("tip");
  world.Frames(4);
  ASSERT_EQ(area.activeItems.size(), 3u);
  ASSERT_EQ(area.idleItems.size(), 1u);
  // The references are copied because Clear empties the list. Once the entries are destroyed, the
  // copies test false.
  std::vector<Ref<UIPopTipItem>> shown(area.activeItems.begin(), area.activeItems.end());
  Ref<UIPopTipItem> idle = area.idleItems.front();

  area.AddPureText("pending");
  area.Clear();
  EXPECT_EQ(area.PendingCount(), 0u);
  EXPECT_TRUE(area.activeItems.empty());
  // With addTime 0 a tip still waiting would be released in these frames, so the empty list
  // afterwards also proves that the queue was dropped.
  world.Frames(2);
  for (const auto& entry : shown) EXPECT_FALSE(entry);
  EXPECT_TRUE(area.activeItems.empty()) << "the pending tip was dropped";

  area.AddPureText("after");
  world.Frames(1);
  ASSERT_EQ(area.activeItems.size(), 1u);
  EXPECT_EQ(area.activeItems.front(), idle);
  EXPECT_EQ(idle->text->Text(), "after");
}

TEST_F(PopTipTest, APauseInAddingKeepsTheTimer) {
  area.addTime = 1;
  area.AddPureText("dropped");
  world.Seconds(0.9);
  area.Clear();
  world.Seconds(5);
  area.AddPureText("soon");
  // A timer reset by Clear or by the empty queue would need a whole second again. The 0.9 s
  // already counted plus 0.15 s passes 1 s even if the timer stands still while nothing waits.
  world.Seconds(0.15);
  EXPECT_EQ(area.activeItems.size(), 1u);
}

TEST_F(PopTipTest, AMissingTemplateIsReportedAndTheTipIsLost) {
  area.popTipItemPrefab = {};
  platform::ScopedLogCapture capture;
  area.AddPureText("lost");
  world.Seconds(0.6);
  // Exactly one error in 0.6 s: the tip is taken off the queue although no entry could be made, so
  // it is not tried again each frame.
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1);
  EXPECT_EQ(area.PendingCount(), 0u);
  EXPECT_TRUE(area.activeItems.empty());
}

TEST(PopTipItemTest, ContentFollowsTypeAndPayload) {
  WidgetWorld world;
  SceneObject* object = BuildItem(world, &world.canvas->transform());
  UIPopTipItem& item = *object->GetComponent<UIPopTipItem>();
  const struct {
    PopTipType type;
    PopTipPayload value;
    const char* shown;
  } cases[] = {
      {PopTipType::Level, PopTipPayload::Level(3), "LEVEL 3 STARTS"},
      {PopTipType::PureText, PopTipPayload::Text("Hello"), "Hello"},
      {PopTipType::PureText, PopTipPayload::Level(7), ""},             // no text member
      {PopTipType::None, PopTipPayload::Text("ignored"), "before"},    // left unchanged
      {PopTipType::Level, PopTipPayload::Text("no level"), "before"},  // left unchanged
  };
  // The label is reset for each row so that a payload without effect can be told from one that
  // writes an empty string. The type is set before the value, because the same payload gives
  // different text under different types.
  for (const auto& c : cases) {
    item.text->SetText("before");
    item.SetType(c.type);
    item.SetValue(c.value);
    EXPECT_EQ(item.text->Text(), c.shown) << "type " << static_cast<int>(c.type);
    EXPECT_EQ(item.Type(), c.type);
  }
}

}  // namespace
}  // namespace ui_widgets
