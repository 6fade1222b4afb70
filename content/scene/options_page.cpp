/*
 * Assembles the options sheet and links its controls to what they drive. Each switch has two
 * parts, a UIButtonSwitch that takes the press and an indicator made of a tweened track, knob and
 * labels, joined by listeners on On and Off. UIOptions is given the sound, haptics and quality
 * controls, while the music switch goes to a MusicSetting on an object outside the page. The page
 * is switched off as the last step, once its parts are in place.
 */
#include "content/scene/options_page.h"

#include <string>

#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "content/scene/bottom_sheet.h"
#include "content/scene/music_setting.h"
#include "content/scene/reset_button.h"
#include "content/scene/screen_button.h"
#include "game/events.h"
#include "platform/core/world.h"
#include "tween/tween_color.h"
#include "tween/tween_position.h"
#include "ui/ui_button.h"
#include "ui/ui_button_selector.h"
#include "ui/ui_button_switch.h"
#include "ui/ui_switch.h"

namespace clackworks::content {
namespace {

constexpr glm::vec4 kRowFace{0.17f, 0.21f, 0.36f, 1};
constexpr glm::vec4 kOnGreen{0.30f, 0.80f, 0.45f, 1};
constexpr glm::vec4 kOffGrey{0.36f, 0.40f, 0.52f, 1};

// Both pointers lead to components in the world; BuildSwitch turns them into Refs before its
// listeners keep them.
struct Indicator {
  UISwitch* view;          // the knob and the labels
  TweenColor* trackColor;  // the track, green while on
};

// The on/off indicator: a track that turns green, a knob that slides, ON and OFF labels.
Indicator BuildIndicator(platform::World& world, platform::Transform* parent, GameAssets& assets) {
  // The width is shared out exactly: 80 for the labels at the left and 130 for the track at the
  // right make 210.
  platform::RectTransform* area = UiRect(world, "Switch", parent, anchor::kRight, {-28, 0}, {210, 80});
  platform::RectTransform* track = UiRect(world, "Track", area, anchor::kRight, {0, 0}, {130, 70});
  UiImage(track->sceneObject(), assets.sprites.pill, kOffGrey);
  // SetState(true) leads to valueIn, here the green. The track is made in kOffGrey and the knob at
  // -30, each equal to its own valueOut, so neither jumps when first set to off.
  auto* trackColor = track->sceneObject().AddComponent<TweenColor>([](TweenColor& t) {
    t.valueIn = kOnGreen;
    t.valueOut = kOffGrey;
    t.timeIn = t.timeOut = 0.2f;
  });
  platform::RectTransform* knob = UiRect(world, "Knob", track, anchor::kCenter, {-30, 0}, {58, 58});
  UiShape(knob->sceneObject(), kWhite, 0, platform::ProceduralShape::Circle);
  auto* slide = knob->sceneObject().AddComponent<TweenPosition>([](TweenPosition& t) {
    // The knob is 58 wide in a track of 130, so at 30 its edge lies at 30 + 29 = 59, which leaves
    // 6 to the track's end at 65. The height of 70 leaves the same 6 above and below.
    t.valueIn = {30, 0, 0};
    t.valueOut = {-30, 0, 0};
    t.timeIn = t.timeOut = 0.2f;
  });
  // Both labels lie in the same rect and start at alpha 0, so neither shows until its tween is
  // driven.
  auto label = [&](const char* name, const char* text) {
    platform::RectTransform* rect = UiRect(world, name, area, anchor::kLeft, {0, 0}, {80, 60});
    UiText(rect->sceneObject(), text, 34, {1, 1, 1, 0});
    return rect->sceneObject().AddComponent<TweenColor>([](TweenColor& t) {
      t.valueIn = {1, 1, 1, 0.95f};
      t.valueOut = {1, 1, 1, 0};
      t.timeIn = t.timeOut = 0.2f;
    });
  };
  TweenColor* on = label("On", "ON");
  TweenColor* off = label("Off", "OFF");
  auto* indicator = area->sceneObject().AddComponent<UISwitch>([&](UISwitch& s) {
    s.indicator = slide;
    s.textOn = on;
    s.textOff = off;
  });
  return {indicator, trackColor};
}

UIButtonSwitch* BuildSwitch(platform::World& world, platform::Transform* sheet, const char* name,
                            const char* icon, const char* title, glm::vec2 position,
                            std::string_view eventName, GameAssets& assets) {
  ButtonParts parts =
      BuildButtonLook(world, name, sheet, anchor::kTop, position, {{490, 128}, kRowFace, 36, 8});
  platform::RectTransform* label = UiRect(world, "Label", parts.root, anchor::kLeft, {30, 0}, {250, 80});
  UiText(label->sceneObject(), std::string(icon) + " " + title, 40, kWhite, platform::Alignment::MiddleLeft);
  const Indicator indicator = BuildIndicator(world, parts.root, assets);
  // The listeners outlive this function, so they hold Refs by value and test them before each use.
  const platform::Ref<UISwitch> view = indicator.view;
  const platform::Ref<TweenColor> track = indicator.trackColor;
  auto* button = parts.root->sceneObject().AddComponent<UIButtonSwitch>([&](UIButtonSwitch& b) {
    b.eventName = std::string(eventName);
    b.audioClick = assets.sounds.click.get();
    b.hapticType = platform::HapticPreset::LightImpact;
  });
  // UISwitch is given only the knob and the labels, so the track's tween has to be driven beside
  // it; without that call the track would stay grey.
  button->On.AddListener([view, track] {
    if (view) view->SetState(true);
    if (track) track->SetState(true);
  });
  button->Off.AddListener([view, track] {
    if (view) view->SetState(false);
    if (track) track->SetState(false);
  });
  SquashOnPress(button->PointerDown, parts.squash);
  return button;
}

UIButtonSelector* BuildQualitySelector(platform::World& world, platform::Transform* sheet,
                                       GameAssets& assets) {
  ButtonParts parts = BuildButtonLook(world, "Quality Selector", sheet, anchor::kTop, {255, -280},
                                      {{490, 128}, kRowFace, 36, 8});
  platform::RectTransform* label = UiRect(world, "Label", parts.root, anchor::kLeft, {30, 0}, {200, 80});
  UiText(label->sceneObject(), "\u2605 QUALITY", 36, kWhite, platform::Alignment::MiddleLeft);
  platform::RectTransform* valueBox =
      UiRect(world, "Value Box", parts.root, anchor::kRight, {-20, 0}, {230, 88});
  UiShape(valueBox->sceneObject(), {0.09f, 0.11f, 0.20f, 1}, 44);
  platform::RectTransform* value = UiStretch(world, "Value", valueBox);
  // The stretched value is narrowed by 60, from 230 to 170, and moved 18 to the left, which makes
  // room for the arrow at the right.
  value->SetSizeDelta({-60, 0});
  value->SetAnchoredPosition({-18, 0});
  platform::TextLabel* valueText = UiText(value->sceneObject(), "MEDIUM", 40, kGold);
  platform::RectTransform* arrow = UiRect(world, "Arrow", valueBox, anchor::kRight, {-18, 0}, {50, 60});
  UiText(arrow->sceneObject(), "\u25B6", 30, kMuted);
  auto* selector = parts.root->sceneObject().AddComponent<UIButtonSelector>([&](UIButtonSelector& s) {
    s.textValue = valueText;
    s.eventName = std::string(Events::UI_BUTTON_SELECTOR_QUALITY);
    s.values = {"Low", "Medium", "High", "Ultra"};
    s.audioClick = assets.sounds.click.get();
    s.hapticType = platform::HapticPreset::LightImpact;
  });
  SquashOnPress(selector->PointerDown, parts.squash);
  return selector;
}

UIButton* BuildCloseButton(platform::World& world, platform::Transform* sheet, GameAssets& assets) {
  const ButtonLook look{{100, 100}, {0.85f, 0.33f, 0.36f, 1}, 50, 8};
  // With the anchor in the sheet's top right corner, the negative offsets move the button inward,
  // 28 to the left and 24 down.
  ButtonParts parts = BuildButtonLook(world, "Close Button", sheet, {1, 1}, {-28, -24}, look);
  UiText(UiStretch(world, "Label", parts.root)->sceneObject(), "\u2715", 56, kWhite);
  return AddPushButton(parts, Events::UI_OPTIONS_CLOSE, assets);
}

}  // namespace

UIPage* BuildOptionsPage(platform::World& world, platform::Transform* canvas, GameAssets& assets) {
  const BottomSheet bottomSheet =
      BuildBottomSheet(world, canvas, "Page Options", kOptionsSheetHeight, assets);
  platform::SceneObject& page = bottomSheet.page->sceneObject();
  platform::RectTransform* sheet = bottomSheet.panel;
  platform::RectTransform* title = UiRect(world, "Title", sheet, {0, 1}, {48, -28}, {500, 90});
  UiText(title->sceneObject(), "OPTIONS", 58, kWhite, platform::Alignment::MiddleLeft);
  BuildCloseButton(world, sheet, assets);
  BuildResetButton(world, sheet, assets);

  // The controls form a grid of two by two. Columns at x = -255 and 255 are 510 apart, so a width
  // of 490 leaves a gap of 20; rows at -135 and -280 are 145 apart, so a height of 128 leaves 17.
  UIButtonSwitch* sound = BuildSwitch(world, sheet, "Sound Switch", "\u266A", "SOUND", {-255, -135},
                                      Events::UI_BUTTON_SWITCH_AUDIO, assets);
  UIButtonSwitch* music =
      BuildSwitch(world, sheet, "Music Switch", "\u266B", "MUSIC", {255, -135}, kMusicSwitchEvent, assets);
  UIButtonSwitch* haptic = BuildSwitch(world, sheet, "Haptics Switch", "\u2261", "HAPTICS", {-255, -280},
                                       Events::UI_BUTTON_SWITCH_HAPTIC, assets);
  UIButtonSelector* quality = BuildQualitySelector(world, sheet, assets);
  page.AddComponent<UIOptions>([&](UIOptions& o) {
    o.buttonSound = sound;
    o.buttonHaptic = haptic;
    o.buttonQuality = quality;
  });
  // Made at scene start, not at the page's first opening, so a stored "off" holds from the start.
  platform::SceneObject* musicSetting = world.Create("Music Setting");
  // The object has no parent, so switching the page off below does not switch this component off
  // too.
  musicSetting->AddComponent<MusicSetting>([&](MusicSetting& m) {
    // The loop is looked up once, by name, so it must exist before this page is built. If it is
    // not found, m.music stays unset and MusicSetting::Apply mutes nothing.
    if (platform::SceneObject* loop = world.Find("Music"))  // the stage's music loop
      m.music = loop->GetComponent<platform::AudioSource>();
    m.button = music;
  });

  page.SetActive(false);
  return bottomSheet.page;
}

}  // namespace clackworks::content
