// Floating numbers (pooled, moved by scaled time, back in the pool a scaled second after they
// start) and click circles (the ring under the pointer on every press).
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/text_label.h"
#include "platform/packages/pool_manager.h"
#include "tests/ui/widget_fixture.h"
#include "tween/tween_alpha.h"
#include "tween/tween_scale.h"
#include "ui/ui_click_circle.h"
#include "ui/ui_damage_num.h"
#include "ui/world_to_canvas.h"

namespace ui_widgets {
namespace {

using clackworks::UIDamageNum;
using clackworks::UIDamageNumArea;

// Spawns floating numbers through a UIDamageNumArea, steps a test world by frames or seconds, and
// reads back each number's text, colour, position and active state along with the pool's idle
// count. The template factory copies radius, emitSpeed and drag from the fixture when it builds an
// instance, so a test has to set those fields before the Add that should use them. An instance
// taken back from the pool is not rebuilt and keeps what it was built with. The jitter arithmetic
// is checked without a world, and the click circle test builds its own.
class DamageNumTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  glm::vec2 radius{0, 0};
  glm::vec2 emitSpeed{200, 400};
  float drag = 0;
  // Uses world in its initialiser, so it has to stay declared after it; members are initialised in
  // declaration order.
  UIDamageNumArea& area =
      *world.Rect("Numbers", {0, 0}, {1080, 1920}).sceneObject().AddComponent<UIDamageNumArea>();

  DamageNumTest() {
    world.RegisterTemplate("Damage Num", [this](platform::World& w, Transform* parent) {
      SceneObject* number = w.CreateWith<platform::RectTransform>("Damage Num", parent);
      auto* label = number->AddComponent<platform::TextLabel>();
      number->AddComponent<UIDamageNum>([&](UIDamageNum& n) {
        n.text = label;
        n.radius = radius;
        n.emitSpeed = emitSpeed;
        n.drag = drag;
      });
      return number;
    });
    area.damageNumPrefab = *world.FindTemplate("Damage Num");
    world.Frames(1);
  }
  // Uses the same mapping function as the expected value, so these tests show that numbers start
  // at the mapped point, not that the mapping itself is right.
  glm::vec2 Mapped(glm::vec3 p) { return clackworks::WorldToCanvas(*world.camera, world.canvas->Size(), p); }
  int Idle() { return platform::PoolManager::Instance().IdleCount(area.damageNumPrefab); }
};

TEST_F(DamageNumTest, ANumberGoesBackToThePoolAfterOneScaledSecondAndIsReused) {
  Ref<UIDamageNum> number = area.Add(42, {1, 1, 0}, false);
  ASSERT_TRUE(number);
  EXPECT_EQ(number->text->Text(), "42");
  world.Seconds(0.9);
  EXPECT_TRUE(number->sceneObject().ActiveSelf());
  // 0.9 + 0.15 = 1.05 s, so the two checks bracket the one-second lifetime from both sides.
  world.Seconds(0.15);
  EXPECT_FALSE(number->sceneObject().ActiveSelf());
  EXPECT_EQ(Idle(), 1);

  Ref<UIDamageNum> again = area.Add(7, {0, 0, 0}, false);
  // The same handle together with an idle count of 0 shows that the instance was taken out of the
  // pool rather than a second one being built.
  EXPECT_EQ(again, number);
  EXPECT_TRUE(again->sceneObject().ActiveSelf());
  EXPECT_EQ(again->text->Text(), "7");
  EXPECT_EQ(Idle(), 0);
  world.Seconds(0.9);
  EXPECT_TRUE(again->sceneObject().ActiveSelf()) << "the reuse started a fresh second";
}

TEST_F(DamageNumTest, APausedGameHoldsNumbersInPlaceAndInUse) {
  // Scaled time stops before the number is added, so neither its motion nor its one-second timer
  // may advance during the three seconds below.
  world.SetTimeScale(0);
  Ref<UIDamageNum> number = area.Add(1, {0, 0, 0}, false);
  const glm::vec2 start = WidgetWorld::Anchored(number->sceneObject());
  world.Seconds(3);
  EXPECT_TRUE(number->sceneObject().ActiveSelf());
  ui_test::ExpectNear(WidgetWorld::Anchored(number->sceneObject()), start);
  EXPECT_EQ(Idle(), 0);
}

TEST_F(DamageNumTest, StartAndMotionFollowRadiusSpeedAndDrag) {
  const glm::vec3 at{2, -1, 0};
  // Without drag: a straight line at the initial speed.
  {
    Ref<UIDamageNum> number = area.Add(1, at, false);
    const glm::vec2 start = WidgetWorld::Anchored(number->sceneObject());
    ui_test::ExpectNear(start, Mapped(at));  // radius (0, 0): exactly the mapped point
    const glm::vec2 velocity = number->Velocity();
    // The speed is picked between the two emitSpeed values; the small margin allows for rounding
    // in the length.
    EXPECT_GE(glm::length(velocity), 200.0f - 1e-3f);
    EXPECT_LE(glm::length(velocity), 400.0f + 1e-3f);
    world.Frames(30);
    // 30 frames are half a second, hence velocity x 0.5: a number moving at 300 units per second
    // should be 150 units from its start.
    ui_test::ExpectNear(WidgetWorld::Anchored(number->sceneObject()), start + velocity * 0.5f, 0.05f);
  }
  // Drag x frame time at least 1: stopped in the first frame.
  {
    // The first number is only half a second old and still in use, so the next Add has to build a
    // new instance, and that one picks up these values. At 60 frames per second the drag gives 100
    // / 60, about 1.67 per frame.
    drag = 100;
    // Equal ends narrow the range to one distance: the direction stays open, but the start must
    // lie 50 units from the mapped point.
    radius = {50, 50};
    Ref<UIDamageNum> number = area.Add(1, at, false);
    const glm::vec2 start = WidgetWorld::Anchored(number->sceneObject());
    EXPECT_NEAR(glm::distance(start, Mapped(at)), 50.0f, 1e-3f);
    world.Frames(20);
    ui_test::ExpectNear(WidgetWorld::Anchored(number->sceneObject()), start);
  }
}

TEST_F(DamageNumTest, CriticalNumbersTakeTheCriticalColour) {
  Ref<UIDamageNum> number = area.Add(3, {0, 0, 0}, true);
  EXPECT_EQ(number->text->Color(), number->colorCritical);
  // Long enough for the critical number to return to the pool, so the next Add reuses it. Reading
  // the colour through the old handle then shows that Add resets it to normal.
  world.Seconds(1.1);
  area.Add(3, {0, 0, 0}, false);
  EXPECT_EQ(number->text->Color(), number->colorNormal);
}

TEST(DamageNumJitterTest, OffsetRoundsHalvesToEven) {
  // r from 0 to 1 runs linearly from -damage x jitter to +damage x jitter. For 10 x 0.5 the span
  // is -5 to 5, so r = 0.75 gives 2.5, which rounds to 2; for 14 x 0.5 it gives 3.5, which rounds
  // to 4.
  const struct {
    int damage;
    float jitter;
    float r;
    int offset;
  } cases[] = {{10, 0.5f, 0.75f, 2}, {14, 0.5f, 0.75f, 4}, {10, 0.5f, 0.25f, -2}, {100, 0.1f, 0, -10},
               {100, 0.1f, 1, 10},   {100, 0.1f, 0.5f, 0}, {100, 0, 1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(UIDamageNumArea::JitterOffset(c.damage, c.jitter, c.r), c.offset)
        << c.damage << " x " << c.jitter << " at r = " << c.r;
}

TEST_F(DamageNumTest, JitterKeepsTheNumberWithinItsRange) {
  // The jitter is random, so many draws are checked; 100 x 0.1 allows 10 either way. No frame
  // passes, so the fifty numbers are in use at the same time.
  for (int i = 0; i < 50; ++i) {
    Ref<UIDamageNum> number = area.Add(100, 0.1f, {0, 0, 0}, false);
    const int shown = std::stoi(number->text->Text());
    EXPECT_GE(shown, 90);
    EXPECT_LE(shown, 110);
  }
}

// ---- Click circles

TEST(ClickCircleTest, APressMovesTheRingUnderThePointerAndRestartsIt) {
  WidgetWorld world;
  SceneObject& surface = world.Target("Touch", {0, 0}, {1080, 1920});
  SceneObject& ring = world.Rect("Ring", &surface.transform(), {0, 0}, {80, 80}).sceneObject();
  // The ring ends up under the pointer, so it must not catch raycasts, or it could take the next
  // press in place of the surface.
  ring.AddComponent<platform::Image>([](platform::Image& i) { i.raycastTarget = false; });
  auto* alpha = ring.AddComponent<clackworks::TweenAlpha>(
      [](clackworks::TweenAlpha& t) { t.easeIn = platform::Ease::Linear; });
  auto* scale = ring.AddComponent<clackworks::TweenScale>([](clackworks::TweenScale& t) { t.timeIn = 1; });
  auto* circle = ring.AddComponent<clackworks::UIClickCircle>([&](clackworks::UIClickCircle& c) {
    c.tweenAlpha = alpha;
    c.tweenScale = scale;
  });
  surface.AddComponent<clackworks::UIClickCircleArea>(
      [&](clackworks::UIClickCircleArea& a) { a.clickCircle = circle; });
  world.Frames(1);
  auto opacity = [&] { return ring.GetComponent<platform::Image>()->Color().a; };

  world.UiPress({300, 500});
  // Pointer positions count from a corner of the 1080 x 1920 canvas and anchored ones from its
  // centre, so (300, 500) becomes (-240, -460).
  ui_test::ExpectNear(WidgetWorld::Anchored(ring), {300 - 540, 500 - 960});
  EXPECT_EQ(world.HapticsPlayed(), std::vector<platform::HapticPreset>{platform::HapticPreset::Selection});
  world.UiRelease({300, 500});
  world.Seconds(0.3);
  // The fade has to be clearly under way here, or the low opacity after the second press would not
  // prove a restart.
  EXPECT_GT(opacity(), 0.25f);

  world.UiPress({800, 1500});  // while the first animation still plays
  ui_test::ExpectNear(WidgetWorld::Anchored(ring), {800 - 540, 1500 - 960});
  EXPECT_LT(opacity(), 0.05f) << "restarted from its out value";
  EXPECT_EQ(world.HapticsPlayed().size(), 2u);
}

}  // namespace
}  // namespace ui_widgets
