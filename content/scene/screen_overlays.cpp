/*
 * Builds the widget areas, the tips, the banner and the pointer hand, with the tweens that animate
 * them. Where a component drives tweens or labels, those are created first, because its setup
 * stores pointers to them. Item templates are looked up by name, so they must be registered in the
 * world before the areas and the tips are built. Later siblings are drawn over earlier ones, so
 * the order of creation decides what covers what.
 */
#include "content/scene/screen_overlays.h"

#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "content/scene/hud_tidy.h"
#include "content/scene/scene_layout.h"
#include "content/sprites/sprite_shapes.h"
#include "content/templates/template_names.h"
#include "game/data_manager.h"
#include "platform/canvas/canvas_group.h"
#include "platform/core/world.h"
#include "tween/tween_scale.h"
#include "tween/tween_size.h"

namespace clackworks::content {
namespace {

// The name must already be registered: the result is dereferenced at once.
const platform::Template& Find(platform::World& world, const char* name) { return *world.FindTemplate(name); }

}  // namespace

ScreenAreas BuildScreenAreas(platform::World& world, platform::Transform* canvas, GameAssets&) {
  ScreenAreas areas;
  platform::RectTransform* input = UiStretch(world, "Input Area", canvas);
  UiImage(input->sceneObject(), nullptr, {0, 0, 0, 0}, true);  // invisible, takes the pointer
  // There is a single ring, a child of the input area, which UIClickCircleArea receives through
  // its UIClickCircle.
  platform::RectTransform* ring = UiRect(world, "Click Circle", input, anchor::kCenter, {0, 0}, {150, 150});
  UiShape(ring->sceneObject(), kWhite, 0, platform::ProceduralShape::Ring)->thickness = 9;
  // The ring lies over the input image, so it is kept out of raycasts and leaves the pointer to
  // the area beneath.
  ring->sceneObject().AddComponent<platform::CanvasGroup>(
      [](platform::CanvasGroup& g) { g.blocksRaycasts = false; });
  auto* ringAlpha = ring->sceneObject().AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.valueOut = 0.8f;  // Show() plays from the out value to the in value
    t.valueIn = 0;
    t.timeIn = 0.4f;
    t.easeIn = platform::Ease::OutQuad;
    // Starting at the in value, opacity 0, keeps the ring unseen until it is first shown.
    t.startState = Tweenable::StartStateType::In;
  });
  // Grows the 150-unit ring from 52.5 to 187.5 units, in the same 0.4 s as the fade, so it
  // vanishes as it reaches full size.
  auto* ringScale = ring->sceneObject().AddComponent<TweenScale>([](TweenScale& t) {
    t.valueOut = {0.35f, 0.35f, 1};
    t.valueIn = {1.25f, 1.25f, 1};
    t.timeIn = 0.4f;
    t.easeIn = platform::Ease::OutCubic;
  });
  auto* circle = ring->sceneObject().AddComponent<UIClickCircle>([&](UIClickCircle& c) {
    c.tweenAlpha = ringAlpha;
    c.tweenScale = ringScale;
  });
  // Both components sit on the object whose image takes the pointer, so its pointer events reach
  // them.
  areas.input = input->sceneObject().AddComponent<InputManager>();
  areas.clickCircles = input->sceneObject().AddComponent<UIClickCircleArea>([&](UIClickCircleArea& a) {
    a.clickCircle = circle;
    a.hapticType = platform::HapticPreset::Selection;
  });

  platform::SceneObject& hud = UiStretch(world, "HUD Area", canvas)->sceneObject();
  areas.hud = hud.AddComponent<UIHudArea>([&](UIHudArea& a) {
    a.prefabInfos = {{UIHudArea::Type::AddPoint, Find(world, names::kHudItem)}};
  });
  hud.AddComponent<HudTidy>([](HudTidy& tidy) {
    // One lane for each row of hangers, given as the pivot height and the lane height: the top
    // row's pivot at 12.3 gets its lane at 14.9, the bottom row's at 1.0 gets 3.6.
    for (float pivotY : layout::kRowY) tidy.lanes.push_back({pivotY, pivotY + layout::kAmountLaneAbovePivot});
  });
  areas.damageNums = UiStretch(world, "Damage Num Area", canvas)
                         ->sceneObject()
                         .AddComponent<UIDamageNumArea>(
                             [&](UIDamageNumArea& a) { a.damageNumPrefab = Find(world, names::kDamageNum); });
  areas.healthBars = UiStretch(world, "Health Bar Area", canvas)
                         ->sceneObject()
                         .AddComponent<UIHealthBarArea>(
                             [&](UIHealthBarArea& a) { a.healthBarPrefab = Find(world, names::kHealthBar); });
  return areas;
}

UIPopTip* BuildPopTip(platform::World& world, platform::Transform* canvas, GameAssets&) {
  // Just above the buy button, which the tips mostly answer.
  platform::RectTransform* area = UiRect(world, "Pop Tip", canvas, anchor::kBottom, {0, 318}, {640, 100});
  return area->sceneObject().AddComponent<UIPopTip>([&](UIPopTip& tip) {
    // The offsets in the steps below climb from 30 under the tip's resting place to 165 above it.
    // The resting step, at offset 0, is the second entry, not the first.
    tip.addTime = 0.3f;
    tip.stayTime = 2;
    tip.timeStep = 0.28f;
    // Enter from below, rest, then drift up and fade as newer tips push in.
    tip.stepInfos = {{0.0f, 0.6f, {0, -30}, 0.0f},
                     {1.0f, 1.0f, {0, 0}, 1.8f},
                     {0.75f, 0.9f, {0, 70}, 1.2f},
                     {0.4f, 0.8f, {0, 125}, 0.8f},
                     {0.0f, 0.7f, {0, 165}, 0.0f}};
    tip.popTipItemPrefab = Find(world, names::kPopTipItem);
  });
}

UINotification* BuildNotification(platform::World& world, platform::Transform* canvas, GameAssets& assets) {
  constexpr glm::vec2 kOpen{1000, 104}, kShut{104, 104};  // open, it covers the hint line
  platform::RectTransform* banner = UiRect(world, "Notification", canvas, anchor::kTop, {0, -174}, kOpen);
  platform::SceneObject& root = banner->sceneObject();
  // The banner lies over other parts of the screen, so it lets the pointer through to them.
  root.AddComponent<platform::CanvasGroup>([](platform::CanvasGroup& g) { g.blocksRaycasts = false; });
  root.AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.timeIn = 0.25f;
    t.timeOut = 0.3f;
    // Opacity and scale both start at their out values, so the banner is hidden until it is asked
    // to show.
    t.startState = Tweenable::StartStateType::Out;
  });
  root.AddComponent<TweenScale>([](TweenScale& t) {
    t.valueIn = {1, 1, 1};
    t.valueOut = {0.5f, 0.5f, 1};
    t.timeIn = 0.35f;
    t.timeOut = 0.3f;
    t.easeIn = platform::Ease::OutBack;
    t.startState = Tweenable::StartStateType::Out;
  });
  root.AddComponent<TweenSize>([&](TweenSize& t) {
    t.valueIn = kOpen;
    t.valueOut = kShut;
    t.timeIn = 0.4f;
    t.timeOut = 0.35f;
  });
  // The radius of 52 is half the height of 104: the banner is a circle when shut at 104 x 104 and
  // a pill when open at 1000 x 104.
  UiShape(UiStretch(world, "Fill", banner)->sceneObject(), {0.98f, 0.55f, 0.18f, 1}, 52);
  // Created after the fill and before the indicator and the text, so the white flash covers the
  // banner's colour but not the icon or the words.
  platform::RectTransform* highlight = UiStretch(world, "Highlight", banner);
  UiShape(highlight->sceneObject(), kWhite, 52);
  highlight->sceneObject().AddComponent<platform::CanvasGroup>();
  // A flash jumps to 0.8 opacity and fades to 0 in 0.6 s. It starts at the in value, so no white
  // shows before the first one.
  auto* flash = highlight->sceneObject().AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.valueOut = 0.8f;
    t.valueIn = 0;
    t.timeIn = 0.6f;
    t.startState = Tweenable::StartStateType::In;
  });
  // The disc of 88 has a margin of 8 in the banner's 104 (8 + 88 + 8), so it also fits the shut
  // circle evenly.
  platform::RectTransform* indicatorArea =
      UiRect(world, "Indicator", banner, anchor::kLeft, {8, 0}, {88, 88});
  indicatorArea->sceneObject().AddComponent<platform::CanvasGroup>();
  auto* indicator = indicatorArea->sceneObject().AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.timeIn = 0.2f;
    t.startState = Tweenable::StartStateType::In;
  });
  UiShape(UiStretch(world, "Disc", indicatorArea)->sceneObject(), {0.45f, 0.2f, 0.05f, 0.35f}, 0,
          platform::ProceduralShape::Circle);
  platform::Image* icon =
      UiImage(UiStretch(world, "Icon", indicatorArea, 10)->sceneObject(), assets.sprites.bolt, kWhite);
  platform::RectTransform* textArea = UiStretch(world, "Text Area", banner);
  // The text area is 150 narrower than the banner and moved 50 to the right. Open, that makes it
  // 850 wide, inset 125 on the left and 25 on the right, which clears the indicator ending at 96.
  textArea->SetSizeDelta({-150, 0});
  textArea->SetAnchoredPosition({50, 0});
  textArea->sceneObject().AddComponent<platform::CanvasGroup>();
  auto* textFade = textArea->sceneObject().AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.timeIn = 0.25f;
    t.timeOut = 0.2f;
    t.startState = Tweenable::StartStateType::Out;
  });
  platform::TextLabel* text = UiText(textArea->sceneObject(), "", 42, kWhite);
  return root.AddComponent<UINotification>([&](UINotification& n) {
    n.showTime = 1.6f;
    // Each entry ties a message name to its icon, text and sound. The save-failed entry has no
    // sound.
    n.notificationInfos = {
        {kSpeedUpMessage, assets.sprites.bolt, "SPEED UP  x2  FOR 15 S", assets.sounds.unlock.get()},
        {DataManager::kSaveFailedMessage, assets.sprites.lock, DataManager::kSaveFailedText, nullptr}};
    n.icon = icon;
    n.text = text;
    n.fillHighlight = flash;
    n.areaText = textFade;
    n.areaIndicator = indicator;
  });
}

TweenAlpha* BuildFinger(platform::World& world, platform::Transform* canvas, GameAssets& assets) {
  platform::RectTransform* hand = UiRect(world, "Finger", canvas, anchor::kCenter, {0, 0}, {150, 150});
  // The pivot is the fingertip, so the hand's position is the pointer's.
  const glm::vec2 tip = HandFingertip();
  // The fingertip's y and the pivot's y run in opposite directions: a tip 0.1 from one edge
  // becomes a pivot at 0.9.
  hand->SetPivot({tip.x, 1 - tip.y});
  UiImage(hand->sceneObject(), assets.sprites.hand, kWhite);
  // The hand sits right at the pointer, so without this it could take the raycasts meant for the
  // buttons under it.
  hand->sceneObject().AddComponent<platform::CanvasGroup>(
      [](platform::CanvasGroup& g) { g.blocksRaycasts = false; });
  // The hand appears almost at once, but on hiding it waits 0.45 s and then fades for 0.35 s, so
  // even a quick tap stays visible for about 0.8 s.
  auto* show = hand->sceneObject().AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.timeIn = 0.08f;
    t.timeOut = 0.35f;
    t.delayOut = 0.45f;
    t.startState = Tweenable::StartStateType::Out;
  });
  // Finger is not given the tween here; the caller receives it and has to connect it to whatever
  // shows the hand.
  hand->sceneObject().AddComponent<Finger>();
  return show;
}

}  // namespace clackworks::content
