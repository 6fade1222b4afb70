/*
 * Assembles the game page under one stretched root: the counter with its goal bar and the hint at
 * the top, the bar with the three buttons at the bottom. Each builder lays out its rects, parent
 * before child, and then hands the parts to the component that drives them. The page's In and Out
 * events move the bottom bar only; the counter and the hint are not tied to them here. The caller
 * gets the page, the counter and the buttons for further wiring.
 */
#include "content/scene/game_page.h"

#include <string>

#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "content/data/economy.h"
#include "content/scene/goal_progress.h"
#include "content/scene/screen_button.h"
#include "game/events.h"
#include "platform/core/world.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"
#include "ui/ui_button_color_change.h"

namespace clackworks::content {
namespace {

// The buttons reach up to 95 + 200 = 295, so a slide down by the full 420 takes them wholly off
// the screen.
constexpr float kBarHeight = 420;  // the bottom band the bar slides in and out of
constexpr float kButtonsY = 95;    // the buttons' bottom edge above the screen's

UICounter* BuildCounter(platform::World& world, platform::Transform* page, GameAssets& assets) {
  platform::RectTransform* bar = UiRect(world, "Top Bar", page, anchor::kTop, {0, -36}, {620, 128});
  // 64 is half the bar's height of 128, which rounds its ends into a pill.
  UiShape(bar->sceneObject(), {0.05f, 0.06f, 0.12f, 0.78f}, 64);
  platform::RectTransform* iconRect = UiRect(world, "Icon", bar, anchor::kLeft, {14, 0}, {100, 100});
  platform::Image* icon = UiImage(iconRect->sceneObject(), assets.sprites.coin, kWhite);
  UiText(UiStretch(world, "Sign", iconRect)->sceneObject(), "$", 58, {0.62f, 0.38f, 0.02f, 1});
  // The box is centred 40 right of the bar's middle, so it runs from 120 to 580 of the 620 and
  // clears the icon, which ends at 114.
  platform::RectTransform* textRect = UiRect(world, "Text", bar, anchor::kCenter, {40, 0}, {460, 110});
  platform::TextLabel* text = UiText(textRect->sceneObject(), "0", 76, kWhite);
  // The way to the next toy or row: a thin bar along the pill's lower edge.
  constexpr glm::vec2 kGoalTrack{380, 10};
  platform::RectTransform* track = UiRect(world, "Goal Track", bar, anchor::kBottom, {40, 12}, kGoalTrack);
  UiShape(track->sceneObject(), {1, 1, 1, 0.14f}, kGoalTrack.y / 2);
  // Starts with no width and is anchored at the left, so it grows to the right as GoalProgress
  // widens it.
  platform::RectTransform* fill = UiRect(world, "Goal Fill", track, anchor::kLeft, {0, 0}, {0, kGoalTrack.y});
  platform::ProceduralImage* fillShape = UiShape(fill->sceneObject(), kGold, kGoalTrack.y / 2);
  bar->sceneObject().AddComponent<GoalProgress>([&](GoalProgress& g) {
    g.fill = fill;
    g.fillShape = fillShape;
    // Must equal the track's width: at a progress of 1 the fill is set to exactly this.
    g.fullWidth = kGoalTrack.x;
  });
  // The first scale tween is the rise, the second the fall (UICounter takes them in this order).
  textRect->sceneObject().AddComponent<TweenScale>([](TweenScale& t) {
    t.valueOut = {1.16f, 1.16f, 1};
    // Both tweens have 1 as their In value, so whichever ran last leaves the count at its normal
    // size.
    t.valueIn = {1, 1, 1};
    t.timeIn = 0.22f;
    t.easeIn = platform::Ease::OutQuad;
  });
  textRect->sceneObject().AddComponent<TweenScale>([](TweenScale& t) {
    t.valueOut = {0.86f, 0.86f, 1};
    t.valueIn = {1, 1, 1};
    t.timeIn = 0.25f;
    // OutBack overshoots its target a little before it settles, so the count springs back from the
    // dip.
    t.easeIn = platform::Ease::OutBack;
  });
  return bar->sceneObject().AddComponent<UICounter>([&](UICounter& c) {
    c.icon = icon;
    c.text = text;
    c.audioAdd = assets.sounds.coin.get();
  });
}

// A square button with a big glyph over a small caption.
UIButton* BuildIconButton(platform::World& world, platform::Transform* bar, const char* name, float x,
                          glm::vec4 face, const char* glyph, const char* caption, std::string_view eventName,
                          GameAssets& assets) {
  // At x of -370 and 370 with a width of 220, the side buttons span 260 to 480 from the middle.
  // The buy button reaches 230, which leaves gaps of 30 between them and 60 to the bar's ends.
  ButtonParts parts =
      BuildButtonLook(world, name, bar, anchor::kBottom, {x, kButtonsY}, {{220, 200}, face, 48, 12});
  platform::RectTransform* glyphRect =
      UiRect(world, "Glyph", parts.root, anchor::kCenter, {0, 22}, {200, 110});
  UiText(glyphRect->sceneObject(), glyph, 92, kWhite);
  platform::RectTransform* captionRect =
      UiRect(world, "Caption", parts.root, anchor::kBottom, {0, 18}, {210, 50});
  UiText(captionRect->sceneObject(), caption, 32, {1, 1, 1, 0.92f});
  return AddPushButton(parts, eventName, assets);
}

UIButton* BuildBuyButton(platform::World& world, platform::Transform* bar, GameAssets& assets) {
  // One green serves the face, the dot and enableColor, so the button as built already has its
  // affordable look.
  const glm::vec4 green{0.25f, 0.74f, 0.38f, 1};
  ButtonParts parts =
      BuildButtonLook(world, "Buy Button", bar, anchor::kBottom, {0, kButtonsY}, {{460, 200}, green, 48, 12});
  platform::RectTransform* title = UiRect(world, "Title", parts.root, anchor::kTop, {0, -18}, {440, 90});
  UiText(title->sceneObject(), "BUY TOY", 64, kWhite);
  // The price on a white pill: a status dot (tinted with the button) and the amount. The pill
  // holds the longest price there is, "$2147483647", clear of the dot.
  platform::RectTransform* pill = UiRect(world, "Price", parts.root, anchor::kBottom, {0, 22}, {430, 72});
  UiShape(pill->sceneObject(), {1, 1, 1, 0.96f}, 36);
  platform::RectTransform* dotRect = UiRect(world, "Dot", pill, anchor::kLeft, {14, 2}, {60, 60});
  platform::TextLabel* dot = UiText(dotRect->sceneObject(), "\u25CF", 48, green);
  // The box runs from 75 to 415 of the pill's 430, and the dot ends at 74; a wider box or a larger
  // offset to the left would run into the dot.
  platform::RectTransform* costRect = UiRect(world, "Cost", pill, anchor::kCenter, {30, 0}, {340, 64});
  // BuildGameScene sets GameManager::costPrice from the same constant, so the label and the
  // controller start with the same price.
  platform::TextLabel* cost = UiText(costRect->sceneObject(), "$" + std::to_string(kFirstToyPrice), 46, kInk);
  UIButton* button = AddPushButton(parts, Events::ADD_LATOITEM, assets);
  parts.root->sceneObject().AddComponent<UIButtonColorChange>([&](UIButtonColorChange& c) {
    c.enableColor = green;
    c.unableColor = {0.40f, 0.44f, 0.56f, 1};
    c.mp = parts.face;
    c.image = parts.edge;
    c.tmp = dot;
    c.costText = cost;
  });
  return button;
}

}  // namespace

GamePage BuildGamePage(platform::World& world, platform::Transform* canvas, GameAssets& assets) {
  GamePage page;
  // Stretched over the canvas, so the top and bottom anchors of its children follow the screen's
  // edges. UIGame also takes this rect as its areaAdapter.
  platform::RectTransform* root = UiStretch(world, "Page Game", canvas);
  page.counter = BuildCounter(world, root, assets);
  platform::RectTransform* hint = UiRect(world, "Hint", root, anchor::kTop, {0, -198}, {1000, 56});
  UiText(hint->sceneObject(), "DRAG TOYS ONTO THE HANGERS  \u00B7  TAP A ROW TO SPEED IT UP", 29, kMuted);

  platform::RectTransform* bar =
      UiRect(world, "Bottom Bar", root, anchor::kBottom, {0, 0}, {1080, kBarHeight});
  page.speedUp = BuildIconButton(world, bar, "Speed Button", -370, {0.98f, 0.55f, 0.18f, 1}, "\u26A1",
                                 "SPEED x2", Events::SPEED_UP, assets);
  page.buy = BuildBuyButton(world, bar, assets);
  page.options = BuildIconButton(world, bar, "Options Button", 370, {0.36f, 0.45f, 0.75f, 1}, "\u2699",
                                 "OPTIONS", Events::UI_OPTIONS_OPEN, assets);
  auto* slide = bar->sceneObject().AddComponent<TweenPosition>([](TweenPosition& t) {
    t.valueIn = {0, 0, 0};
    t.valueOut = {0, -kBarHeight, 0};
    t.timeIn = 0.3f;
    // Shorter than the 0.3 s a bottom sheet takes to rise by default, so the bar is gone before
    // such a sheet has fully arrived.
    t.timeOut = 0.22f;
    t.easeOut = platform::Ease::InCubic;
    // The bar starts in place, unlike the sheets, so it needs no In event to be seen.
    t.startState = Tweenable::StartStateType::In;
  });

  page.page = root->sceneObject().AddComponent<UIPage>();
  // Held as a Ref because the listeners may be called after the tween is gone; they then do
  // nothing.
  const platform::Ref<TweenPosition> slideRef = slide;
  page.page->onIn.AddListener([slideRef] {
    if (slideRef) slideRef->SetState(true);
  });
  page.page->onOut.AddListener([slideRef] {
    if (slideRef) slideRef->SetState(false);
  });
  return page;
}

}  // namespace clackworks::content
