/*
 * Builds four kinds of screen item from canvas parts and registers a builder for each with the
 * world. A builder makes a centre-anchored root, puts shapes and text below it, then adds the
 * components that animate it and gives the driving component pointers to the parts it works on.
 * The HUD item and the pop tip share one set of tweens, the damage number plays two curves, and
 * the health bar has tweens on several objects so that its parts can change apart from each other.
 */
#include "content/templates/screen_templates.h"

#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "content/templates/template_names.h"
#include "fx/fx_alpha_curve.h"
#include "fx/fx_scale_curve.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/slider.h"
#include "platform/core/world.h"
#include "tween/tween_alpha.h"
#include "tween/tween_color.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"
#include "ui/ui_damage_num.h"
#include "ui/ui_health_bar.h"
#include "ui/ui_hud_item.h"
#include "ui/ui_pop_tip_item.h"
#include "ui/ui_scene_anchor.h"

namespace clackworks::content {
namespace {

using platform::Ease;

// The three tweens of the step-driven items (HUD items, pop tips), with a canvas group for the
// opacity. Their values are written by the item at every step.
void AddStepTweens(platform::SceneObject& root) {
  // These items lie over the play area; with blocksRaycasts off, pointer input passes through them
  // to what is underneath.
  root.AddComponent<platform::CanvasGroup>([](platform::CanvasGroup& g) { g.blocksRaycasts = false; });
  root.AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.valueIn = 1;
    t.valueOut = 0;
    t.startState = Tweenable::StartStateType::Out;
  });
  root.AddComponent<TweenScale>([](TweenScale& t) { t.valueIn = {1, 1, 1}; });
  root.AddComponent<TweenPosition>();
}

platform::SceneObject* BuildHudItem(platform::World& world, platform::Transform* parent) {
  platform::RectTransform* root = UiRect(world, names::kHudItem, parent, anchor::kCenter, {0, 0}, {300, 90});
  AddStepTweens(root->sceneObject());
  // The amount stands above the clack point, clear of the spheres that meet there, and grows
  // out of it.
  platform::RectTransform* textRect = UiStretch(world, "Text", root);
  // The text fills the root, which is 90 high, so raising it by 66 puts its box from 21 to 111
  // above the root's centre.
  textRect->SetAnchoredPosition({0, 66});
  platform::TextLabel* text = UiText(textRect->sceneObject(), "+ $2", 34, kGold);
  // Pop in, settle, then rise and fade. The item measures each movement from where it stands,
  // so only the first and the last pose carry an offset.
  root->sceneObject().AddComponent<UIHudItem>([&](UIHudItem& item) {
    item.text = text;
    // The times of the first three rows add up to 0.14 + 0.1 + 0.35 = 0.59 s; the last row, the
    // faded pose, has time 0. Changing one row's time changes how long the whole item stays.
    item.stepInfos = {
        {0.0f, 0.5f, {0, -16}, Ease::OutBack, 0.14f},
        {1.0f, 1.1f, {0, 0}, Ease::OutQuad, 0.1f},
        {1.0f, 1.0f, {0, 0}, Ease::OutCubic, 0.35f},
        {0.0f, 0.85f, {0, 24}, Ease::Linear, 0.0f},
    };
  });
  return &root->sceneObject();
}

platform::SceneObject* BuildPopTipItem(platform::World& world, platform::Transform* parent,
                                       GameAssets& assets) {
  platform::RectTransform* root =
      UiRect(world, names::kPopTipItem, parent, anchor::kCenter, {0, 0}, {620, 96});
  AddStepTweens(root->sceneObject());
  // The radius is half the root's height (96 / 2 = 48), which makes the ends full half circles.
  // Change both together to keep the pill. The text's inset of 12 leaves it 596 x 72.
  UiShape(UiStretch(world, "Background", root)->sceneObject(), {0.16f, 0.19f, 0.34f, 1}, 48);
  platform::TextLabel* text = UiText(UiStretch(world, "Text", root, 12)->sceneObject(), "", 40, kWhite);
  root->sceneObject().AddComponent<UIPopTipItem>([&](UIPopTipItem& item) {
    item.text = text;
    item.audioIn = assets.sounds.click.get();
  });
  return &root->sceneObject();
}

platform::SceneObject* BuildDamageNum(platform::World& world, platform::Transform* parent) {
  platform::RectTransform* root =
      UiRect(world, names::kDamageNum, parent, anchor::kCenter, {0, 0}, {240, 80});
  root->sceneObject().AddComponent<platform::CanvasGroup>(
      [](platform::CanvasGroup& g) { g.blocksRaycasts = false; });
  // With a duration of 1 the key times are seconds: full opacity until 0.6, then down to 0 at 1.
  // The scale curve below has settled by 0.3, so the number stands still in size and opaque for
  // 0.3 s in between.
  root->sceneObject().AddComponent<FXAlphaCurve>([](FXAlphaCurve& fade) {
    fade.curve = platform::Curve{{0, 1}, {0.6f, 1}, {1, 0}};
    fade.duration = 1;
    fade.mutiplier = false;
  });
  root->sceneObject().AddComponent<FXScaleCurve>([](FXScaleCurve& pop) {
    pop.curve = platform::Curve{{0, 0.5f, 0, 8}, {0.15f, 1.15f}, {0.3f, 1}};
    pop.duration = 1;
  });
  platform::TextLabel* text = UiText(UiStretch(world, "Text", root)->sceneObject(), "0", 52, kWhite);
  root->sceneObject().AddComponent<UIDamageNum>([&](UIDamageNum& num) {
    num.text = text;
    num.radius = {0, 30};
    num.emitSpeed = {60, 160};
    num.drag = 2.5f;
  });
  return &root->sceneObject();
}

// A slider whose fill spans a stretched area inset by `inset`.
platform::Slider* BuildSlider(platform::World& world, platform::RectTransform& rect, float inset,
                              glm::vec4 color, float radius) {
  // The fill is a child of the inset area, not of the bar, so even a full slider keeps its margin.
  // In the 300 x 34 health bar an inset of 5 leaves 290 x 24, and the radius of 12 passed there
  // rounds the ends completely.
  platform::RectTransform* area = UiStretch(world, "Fill Area", &rect, inset);
  platform::RectTransform* fill = UiStretch(world, "Fill", area);
  UiShape(fill->sceneObject(), color, radius);
  auto* slider =
      rect.sceneObject().AddComponent<platform::Slider>([&](platform::Slider& s) { s.fillRect = fill; });
  slider->SetValue(1);
  return slider;
}

platform::SceneObject* BuildHealthBar(platform::World& world, platform::Transform* parent) {
  platform::RectTransform* root =
      UiRect(world, names::kHealthBar, parent, anchor::kCenter, {0, 0}, {300, 34});
  platform::SceneObject& bar = root->sceneObject();
  UiShape(UiStretch(world, "Background", root)->sceneObject(), {0.05f, 0.06f, 0.12f, 0.85f}, 17);

  platform::RectTransform* white = UiStretch(world, "White", root);
  // The trailing bar has a canvas group of its own so that its TweenAlpha fades it alone, while
  // the tween on the root fades the whole bar.
  white->sceneObject().AddComponent<platform::CanvasGroup>();
  platform::Slider* trailing = BuildSlider(world, *white, 5, {1, 1, 1, 0.9f}, 12);
  // In and Out are the reverse of the usual: Out is the visible state, and going In takes the
  // white bar to opacity 0 over 0.6 s.
  white->sceneObject().AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.valueOut = 1;
    t.valueIn = 0;
    t.timeIn = 0.6f;
    t.easeIn = Ease::InQuad;
  });
  BuildSlider(world, *root, 5, {0.35f, 0.85f, 0.45f, 1}, 12);

  platform::RectTransform* marker = UiRect(world, "Marker", root, anchor::kRight, {0, 0}, {14, 44});
  platform::Image* markerImage = UiImage(marker->sceneObject(), nullptr, {1, 1, 1, 0});
  // The marker rests in its In state: normal size and, by the TweenColor, clear, like the image's
  // starting colour. A hit goes from Out to In; the size is back after 0.25 s and the red is gone
  // after 0.35 s.
  marker->sceneObject().AddComponent<TweenScale>([](TweenScale& t) {
    t.valueOut = {1.8f, 1.8f, 1};
    t.valueIn = {1, 1, 1};
    t.timeIn = 0.25f;
  });
  marker->sceneObject().AddComponent<TweenColor>([](TweenColor& t) {
    t.valueOut = {1, 0.35f, 0.3f, 1};
    t.valueIn = {1, 0.35f, 0.3f, 0};
    t.timeIn = 0.35f;
  });

  bar.AddComponent<platform::CanvasGroup>([](platform::CanvasGroup& g) { g.blocksRaycasts = false; });
  bar.AddComponent<UIHealthBarHUD>([&](UIHealthBarHUD& h) {
    h.marker = markerImage;
    h.sliderWhite = trailing;
    h.showTime = 2;
  });
  bar.AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.timeIn = 0.2f;
    t.timeOut = 0.3f;
    t.startState = Tweenable::StartStateType::Out;
  });
  bar.AddComponent<UISceneAnchor>([](UISceneAnchor& a) { a.sceneOffset = {0, 2.4f, 0}; });
  return &bar;
}

}  // namespace

void RegisterScreenTemplates(platform::World& world, GameAssets& assets) {
  world.RegisterTemplate(names::kHudItem,
                         [](platform::World& w, platform::Transform* p) { return BuildHudItem(w, p); });
  // The pop tip is the one item here that needs the assets, for its sound. The builder keeps a
  // reference to them, so they must outlive the registered template.
  world.RegisterTemplate(names::kPopTipItem, [&assets](platform::World& w, platform::Transform* p) {
    return BuildPopTipItem(w, p, assets);
  });
  world.RegisterTemplate(names::kDamageNum,
                         [](platform::World& w, platform::Transform* p) { return BuildDamageNum(w, p); });
  world.RegisterTemplate(names::kHealthBar,
                         [](platform::World& w, platform::Transform* p) { return BuildHealthBar(w, p); });
}

}  // namespace clackworks::content
