// Health bars (trailing value, marker punch, clamping, the HUD bar's show timer and pool return),
// the health-bar area and scene anchors, and the world-to-canvas mapping they stand on.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/slider.h"
#include "platform/packages/pool_manager.h"
#include "tests/ui/widget_fixture.h"
#include "tween/tween_alpha.h"
#include "tween/tween_color.h"
#include "tween/tween_scale.h"
#include "ui/ui_health_bar.h"
#include "ui/ui_health_bar_area.h"
#include "ui/ui_scene_anchor.h"
#include "ui/world_to_canvas.h"

namespace ui_widgets {
namespace {

using clackworks::UIHealthBar;
using clackworks::UIHealthBarHUD;

// The parts of a bar: the main slider on `root`, a marker with its two tweens and a trailing
// slider with an opacity tween.
struct BarParts {
  Ref<platform::Slider> main;
  Ref<clackworks::TweenScale> markerScale;
  Ref<clackworks::TweenColor> markerColor;
  Ref<platform::Slider> trail;
  Ref<clackworks::TweenAlpha> trailFade;
};

// Builds the hierarchy and adds the Bar component last, when the objects it works with exist. Only
// marker and sliderWhite are assigned; the bar has to find the main slider and the tweens by
// itself, so they must sit on these same objects.
template <class Bar> BarParts BuildBar(platform::World& w, SceneObject& root) {
  BarParts parts;
  parts.main = root.AddComponent<platform::Slider>();
  SceneObject* marker = w.CreateWith<platform::RectTransform>("Marker", &root.transform());
  auto* markerImage = marker->AddComponent<platform::Image>();
  parts.markerScale = marker->AddComponent<clackworks::TweenScale>();
  parts.markerColor = marker->AddComponent<clackworks::TweenColor>();
  SceneObject* trail = w.CreateWith<platform::RectTransform>("White", &root.transform());
  parts.trail = trail->AddComponent<platform::Slider>();
  trail->AddComponent<platform::CanvasGroup>();
  parts.trailFade = trail->AddComponent<clackworks::TweenAlpha>();
  // The callback refers to locals of this function, so it must run before BuildBar returns.
  root.AddComponent<Bar>([&](Bar& bar) {
    bar.marker = markerImage;
    bar.sliderWhite = parts.trail;
  });
  return parts;
}

class HealthBarTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  SceneObject& root = world.Rect("Bar", {0, 0}, {300, 30}).sceneObject();
  // BuildBar adds the UIHealthBar that the next member fetches, so these two declarations must
  // keep their order.
  BarParts parts = BuildBar<UIHealthBar>(world, root);
  UIHealthBar& bar = *root.GetComponent<UIHealthBar>();

  // Writes a value with every tween reset first; true when the marker punched.
  bool Write(float v) {
    // With the three tweens put back to their out side, a tween found at its in side afterwards
    // must have been started by this SetValue.
    parts.markerScale->ForceSetState(false);
    parts.markerColor->ForceSetState(false);
    parts.trailFade->ForceSetState(false);
    bar.SetValue(v);
    // The marker's scale and colour must start together, which lets the returned scale state stand
    // for both.
    EXPECT_EQ(parts.markerScale->State(), parts.markerColor->State());
    return parts.markerScale->State();
  }
};

TEST_F(HealthBarTest, TheTrailShowsThePreviousValueAndOnlyADecreasePunchesTheMarker) {
  world.Frames(1);
  EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
  // 1 to 0.5 is a decrease, so the marker punches and the trail takes the old value, 1.
  EXPECT_TRUE(Write(0.5f));
  EXPECT_FLOAT_EQ(parts.trail->Value(), 1.0f);
  // 0.5 to 0.7 is an increase: no punch, yet the trail still moves to the previous value, 0.5.
  EXPECT_FALSE(Write(0.7f));
  EXPECT_FLOAT_EQ(parts.trail->Value(), 0.5f);
  EXPECT_TRUE(parts.trailFade->State()) << "the trail's fade restarted";
  EXPECT_FLOAT_EQ(bar.Value(), 0.7f);
  EXPECT_FLOAT_EQ(parts.main->Value(), 0.7f);
}

TEST_F(HealthBarTest, ValuesAreHeldWithinZeroAndOne) {
  // The punch is decided on the clamped value. 1.5 after 1 is held at 1 and is no decrease, -0.2
  // after 0.3 becomes 0 and is one, and writing 0.3 over 0.3 changes nothing.
  const struct {
    float before, written, readBack, shown;
    bool punched;
  } cases[] = {{1, 1.5f, 1, 1, false}, {0.3f, -0.2f, 0, 0, true}, {0.3f, 0.3f, 0.3f, 0.3f, false}};
  for (const auto& c : cases) {
    // The cases share one bar, so each first writes its own starting value; the result of this
    // write does not matter.
    Write(c.before);
    EXPECT_EQ(Write(c.written), c.punched) << c.before << " -> " << c.written;
    EXPECT_FLOAT_EQ(bar.Value(), c.readBack);
    EXPECT_FLOAT_EQ(parts.main->Value(), c.shown);
  }
}

TEST_F(HealthBarTest, NaNIsIgnoredAndTheBarKeepsItsValue) {
  Write(0.4f);
  // NaN fails every ordered comparison, so a clamp made of less-than tests would let it through to
  // the sliders.
  EXPECT_FALSE(Write(std::nanf("")));
  // A trail fade that has not started shows that the whole write was dropped, not just the punch.
  EXPECT_FALSE(parts.trailFade->State());
  EXPECT_FLOAT_EQ(bar.Value(), 0.4f);
  EXPECT_FLOAT_EQ(parts.main->Value(), 0.4f);
  EXPECT_TRUE(Write(0.2f));  // later values work as before
  // The trail shows 0.4, so the NaN did not become the remembered previous value either.
  EXPECT_FLOAT_EQ(parts.trail->Value(), 0.4f);
}

TEST(HealthBarPartsTest, MissingOptionalPartsAreSkipped) {
  WidgetWorld world;
  SceneObject& root = world.Rect("Bar", {0, 0}, {300, 30}).sceneObject();
  auto* main = root.AddComponent<platform::Slider>();
  SceneObject& trail = world.Rect("White", &root.transform(), {0, 0}, {300, 30}).sceneObject();
  auto* white = trail.AddComponent<platform::Slider>();
  // No marker is assigned and the trail has no opacity tween. SetValue must pass over both and
  // still move the two sliders, the trail to the old value 1 and the main one to 0.4.
  auto* bar = root.AddComponent<UIHealthBar>([&](UIHealthBar& b) { b.sliderWhite = white; });
  bar->SetValue(0.4f);
  EXPECT_FLOAT_EQ(white->Value(), 1.0f);
  EXPECT_FLOAT_EQ(main->Value(), 0.4f);
}

// ---- HUD bars, the area and anchors

class HudBarTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  clackworks::UIHealthBarArea& area =
      *world.Rect("Bars", {0, 0}, {1080, 1920}).sceneObject().AddComponent<clackworks::UIHealthBarArea>();
  // A plain world object, not a canvas widget; the bars reach it through the world-to-canvas
  // mapping.
  SceneObject& enemy = *world.Create("Enemy");

  HudBarTest() {
    world.RegisterTemplate("Health Bar", [](platform::World& w, Transform* parent) {
      SceneObject* root = w.CreateWith<platform::RectTransform>("Health Bar", parent);
      platform::RectTransformOf(*root)->SetSizeDelta({300, 30});
      root->AddComponent<platform::CanvasGroup>();
      // This tween fades the whole bar in and out. It is separate from the one BuildBar puts on
      // the trail, which is why tests fetch it from the root.
      root->AddComponent<clackworks::TweenAlpha>();
      root->AddComponent<clackworks::UISceneAnchor>();
      BuildBar<UIHealthBarHUD>(w, *root);
      return root;
    });
    area.healthBarPrefab = *world.FindTemplate("Health Bar");
    enemy.transform().SetPosition({1, 2, 0});
    world.Frames(1);
  }
  glm::vec2 Mapped(glm::vec3 p) { return clackworks::WorldToCanvas(*world.camera, world.canvas->Size(), p); }
};

TEST_F(HudBarTest, AnAddedBarFollowsItsTargetWithTheOffset) {
  Ref<UIHealthBarHUD> bar = area.AddHealthBar(&enemy.transform(), {0, 1, 0});
  ASSERT_TRUE(bar);
  world.Frames(1);
  // The offset is in world units and is added before mapping: (1, 2, 0) + (0, 1, 0) gives (1, 3,
  // 0).
  ui_test::ExpectNear(WidgetWorld::Anchored(bar->sceneObject()), Mapped({1, 3, 0}));
  enemy.transform().SetPosition({-2, 0, 0});
  world.Frames(1);
  ui_test::ExpectNear(WidgetWorld::Anchored(bar->sceneObject()), Mapped({-2, 1, 0}));
}

TEST_F(HudBarTest, AShownBarHidesShowTimeAfterTheLastShow) {
  Ref<UIHealthBarHUD> bar = area.AddHealthBar(&enemy.transform(), {0, 0, 0});
  auto* fade = bar->GetComponent<clackworks::TweenAlpha>();
  bar->SetIsShowed(true);
  EXPECT_TRUE(fade->State());
  world.Seconds(1.5);
  // Showing an already shown bar restarts its timer. The checks below fall 1.9 s and 2.1 s after
  // this call; a timer still running from the first show would have hidden the bar before the
  // first of them.
  bar->SetIsShowed(true);
  world.Seconds(1.9);
  EXPECT_TRUE(bar->IsShowed());
  world.Seconds(0.2);
  EXPECT_FALSE(bar->IsShowed());
  EXPECT_FALSE(fade->State());
}

TEST_F(HudBarTest, DestroyHidesAndReturnsTheBarWhichKeepsItsValueAndWidthForReuse) {
  Ref<UIHealthBarHUD> bar = area.AddHealthBar(&enemy.transform(), {0, 0, 0});
  bar->SetIsShowed(true);
  bar->SetValue(0.3f);
  bar->SetWidth(500);
  EXPECT_FLOAT_EQ(platform::RectTransformOf(bar->sceneObject())->Size().x, 500.0f);
  EXPECT_FLOAT_EQ(platform::RectTransformOf(bar->sceneObject())->Size().y, 30.0f) << "the height stays";
  bar->Destroy();
  // The bar counts as hidden at once, but its object stays active for a while so the fade can
  // play; it goes back to the pool between 0.4 and 0.6 s after Destroy.
  EXPECT_FALSE(bar->IsShowed());
  world.Seconds(0.4);
  EXPECT_TRUE(bar->sceneObject().ActiveSelf());
  world.Seconds(0.2);
  EXPECT_FALSE(bar->sceneObject().ActiveSelf());
  EXPECT_EQ(platform::PoolManager::Instance().IdleCount(area.healthBarPrefab), 1);

  SceneObject& other = *world.Create("Other");
  other.transform().SetPosition({-1, -1, 0});
  Ref<UIHealthBarHUD> again = area.AddHealthBar(&other.transform(), {0, 0, 0});
  EXPECT_EQ(again, bar);
  // Reuse does not reset the value or the width, so whoever takes a bar has to write both or it
  // shows those of its last user. The target, in contrast, is replaced by AddHealthBar.
  EXPECT_FLOAT_EQ(again->Value(), 0.3f);
  EXPECT_FLOAT_EQ(again->Width(), 500.0f);
  world.Frames(1);
  ui_test::ExpectNear(WidgetWorld::Anchored(again->sceneObject()), Mapped({-1, -1, 0}));
}

// Destroy() twice and then a new bar used to deactivate the bar in use when the second return
// came due, and later hand the one instance to two callers.
TEST_F(HudBarTest, ADoubleDestroyReturnsTheBarOnceAndNeverTakesItFromItsNextUser) {
  Ref<UIHealthBarHUD> bar = area.AddHealthBar(&enemy.transform(), {0, 0, 0});
  bar->Destroy();
  // The second Destroy falls inside the delay before the first return. That return is done by 0.6
  // s, when the bar is handed out again; one counted from the second call would come due within
  // the one-second wait below.
  world.Seconds(0.3);
  bar->Destroy();
  world.Seconds(0.3);
  Ref<UIHealthBarHUD> again = area.AddHealthBar(&enemy.transform(), {0, 0, 0});
  EXPECT_EQ(again, bar);
  world.Seconds(1);
  EXPECT_TRUE(again->sceneObject().ActiveSelf());
  // The single pooled bar is in use, so this call has to build another. Had the bar been put in
  // the pool twice, it would be handed out here again.
  Ref<UIHealthBarHUD> second = area.AddHealthBar(&enemy.transform(), {0, 0, 0});
  EXPECT_NE(second, again);
}

TEST_F(HudBarTest, AnAnchorWhoseTargetIsDestroyedKeepsItsLastPlace) {
  SceneObject& label = world.Rect("Label", {0, 0}, {100, 40}).sceneObject();
  auto* anchor = label.AddComponent<clackworks::UISceneAnchor>([&](clackworks::UISceneAnchor& a) {
    a.target = &enemy.transform();
    // In canvas units and added after the mapping, unlike the world offset given to AddHealthBar.
    a.uiOffset = {0, 25};
  });
  world.Frames(1);
  const glm::vec2 placed = Mapped({1, 2, 0}) + glm::vec2(0, 25);
  ui_test::ExpectNear(WidgetWorld::Anchored(label), placed);
  world.Destroy(enemy);
  // Gives the anchor frames to run in after its target is gone; it must neither move nor jump to
  // the origin.
  world.Frames(2);
  EXPECT_FALSE(anchor->target);
  ui_test::ExpectNear(WidgetWorld::Anchored(label), placed);
}

// ---- World to canvas

TEST(WorldToCanvasTest, TheViewMapsOntoTheCanvasAroundItsCentre) {
  WidgetWorld world;
  const glm::vec2 size = world.canvas->Size();
  const platform::Camera& camera = *world.camera;
  // Turns a viewport point, 0 to 1 on both axes, into the world point seen there at a distance of
  // 10 from the camera.
  auto at = [&](glm::vec2 viewport) { return camera.ViewportToWorldPoint({viewport, 10}); };
  ui_test::ExpectNear(clackworks::WorldToCanvas(camera, size, {0, 0, 0}), {0, 0});
  ui_test::ExpectNear(clackworks::WorldToCanvas(camera, size, at({0, 0})), -size * 0.5f, 0.01f);
  ui_test::ExpectNear(clackworks::WorldToCanvas(camera, size, at({1, 1})), size * 0.5f, 0.01f);
  // (0.75 - 0.5) x 1080 = 270 and (0.25 - 0.5) x 1920 = -480.
  ui_test::ExpectNear(clackworks::WorldToCanvas(camera, size, at({0.75f, 0.25f})), {270, -480}, 0.01f);

  // The short form goes through the main camera and the widget's canvas.
  SceneObject& widget = world.Rect("Widget", {0, 0}, {10, 10}).sceneObject();
  ui_test::ExpectNear(clackworks::WorldToCanvas(at({0, 0}), widget), -size * 0.5f, 0.01f);
  // Without a main camera the short form must return the canvas centre. The camera reference above
  // is dead from here on, so the last check does not use it.
  world.DestroyImmediate(camera.sceneObject());
  ui_test::ExpectNear(clackworks::WorldToCanvas({5, 5, 0}, widget), {0, 0});
}

TEST(WorldToCanvasTest, ABoxMapsToTheRectangleAroundItsCorners) {
  WidgetWorld world;
  const glm::vec2 size = world.canvas->Size();
  const platform::Camera& camera = *world.camera;
  // Bounds takes a centre and half sizes, so this box runs from (-1, -2) to (1, 2). The expected
  // rectangle is its mapped lower corner plus a size of twice the upper corner, which holds
  // because the box is centred on the point that maps to (0, 0).
  const platform::Rect flat = clackworks::WorldToCanvas(camera, size, platform::Bounds{{0, 0, 0}, {1, 2, 0}});
  ui_test::ExpectRect(flat, clackworks::WorldToCanvas(camera, size, {-1, -2, 0}),
                      clackworks::WorldToCanvas(camera, size, {1, 2, 0}) * 2.0f);
  // With depth the nearer face spreads wider and sets the rectangle.
  const platform::Rect deep = clackworks::WorldToCanvas(camera, size, platform::Bounds{{0, 0, 0}, {1, 2, 1}});
  // The half depth of 1 puts the near face at z = -1, so the corners of that face are the ones
  // expected.
  ui_test::ExpectRect(deep, clackworks::WorldToCanvas(camera, size, {-1, -2, -1}),
                      clackworks::WorldToCanvas(camera, size, {1, 2, -1}) * 2.0f);
  EXPECT_GT(deep.size.x, flat.size.x);
}

}  // namespace
}  // namespace ui_widgets
