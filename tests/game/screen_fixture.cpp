/*
 * Builds the game screen's canvas in code and lets tests find its widgets again. The constructor
 * prepares the coin sound and registers the HUD item template, and BuildScreen() later looks that
 * template up by name and hands it to the HUD area. BuildScreen() makes the pages, buttons,
 * counter and HUD area first and the UIGame that refers to them last, recording each in the
 * ScreenScene it returns. The remaining helpers turn a widget into a pixel to tap, or list the
 * playing voices and the HUD items on an area.
 */
#include "tests/game/screen_fixture.h"

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "game/events.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "tests/support/game_test_support.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"

namespace screen_fixture {
namespace {

// A rectangle that covers its parent.
SceneObject* Area(platform::World& w, const char* name, Transform* parent) {
  SceneObject* object = w.CreateWith<platform::RectTransform>(name, parent);
  auto& rect = static_cast<platform::RectTransform&>(object->transform());
  // Anchors at the parent's two corners with a size delta of zero make the rectangle exactly as
  // large as the parent, whatever its size.
  rect.SetAnchors(glm::vec2(0), glm::vec2(1));
  rect.SetSizeDelta(glm::vec2(0));
  return object;
}

Ref<clackworks::UIPage> AddPage(SceneObject& object) {
  return object.AddComponent<clackworks::UIPage>([](clackworks::UIPage& page) {
    page.activeWhenIn = true;
    page.disactiveWhenOut = true;
    page.delayDisactive = kPageHideDelay;
  });
}

// A scale tween that pops from `from` back to 1.
void AddPop(SceneObject& object, float from) {
  object.AddComponent<clackworks::TweenScale>([&](clackworks::TweenScale& t) {
    t.valueIn = glm::vec3(1);
    t.valueOut = glm::vec3(from);
    t.timeIn = kCounterTweenTime;
    t.easeIn = platform::Ease::Linear;
  });
}

// The "+ $" item: fades from 1 to 0 over kHudTime s where it was put.
SceneObject* MakeHudItem(platform::World& w, Transform* parent) {
  SceneObject* item = w.CreateWith<platform::RectTransform>(kHudItem, parent);
  static_cast<platform::RectTransform&>(item->transform()).SetSizeDelta({300, 80});
  item->AddComponent<platform::CanvasGroup>();
  // The group and the three tweens are on the object before the UIHudItem is added, so it finds
  // them in place.
  item->AddComponent<clackworks::TweenAlpha>();
  item->AddComponent<clackworks::TweenScale>();
  item->AddComponent<clackworks::TweenPosition>();
  auto* label =
      w.CreateWith<platform::RectTransform>("Text", &item->transform())->AddComponent<platform::TextLabel>();
  item->AddComponent<clackworks::UIHudItem>([&](clackworks::UIHudItem& hud) {
    hud.text = label;
    // Only the first number changes between the two steps, 1 to 0; scale and offset stay the same,
    // so the item fades without moving or growing. The first step carries the duration and the
    // last one has none.
    hud.stepInfos = {{1, 1, {0, 0}, platform::Ease::Linear, kHudTime},
                     {0, 1, {0, 0}, platform::Ease::Linear, 0}};
  });
  return item;
}

}  // namespace

ScreenWorld::ScreenWorld() {
  auto samples = platform::synth::Tone(platform::synth::Wave::Sine, 0.1f, 1320, 8000);
  // The rate of 8000 must match the one the tone was made with, or the clip would play at another
  // pitch and length.
  coin->clips = {platform::synth::ToClip("coin", samples, 8000)};
  coin->mixerGroup = mixer->Group("UI");
  RegisterTemplate(kHudItem, [](platform::World& w, Transform* parent) { return MakeHudItem(w, parent); });
}

ScreenScene ScreenWorld::BuildScreen() {
  ScreenScene s;
  // Everything is created and wired inside this callback, which fills `s` by reference.
  Build([&] {
    SceneObject* root = CreateWith<platform::RectTransform>("Screen");
    s.canvas = root->AddComponent<platform::Canvas>();
    Transform* canvas = &root->transform();

    SceneObject* gamePage = Area("Page Game", canvas);
    s.pageGame = AddPage(*gamePage);
    s.buy = Button("Buy", &gamePage->transform(), {-300, -820}, clackworks::Events::ADD_LATOITEM);
    s.speedUp = Button("Speed Up", &gamePage->transform(), {300, -820}, clackworks::Events::SPEED_UP);
    s.options = Button("Options", &gamePage->transform(), {400, 820}, clackworks::Events::UI_OPTIONS_OPEN);

    SceneObject* optionsPage = Area("Page Options", canvas);
    s.pageOptions = AddPage(*optionsPage);
    s.close = Button("Close", &optionsPage->transform(), {-400, 820}, clackworks::Events::UI_OPTIONS_CLOSE);
    // Switched off only after its button is in place; activeWhenIn turns the page on again when it
    // is shown.
    optionsPage->SetActive(false);

    // A child of the canvas and not of a page, so hiding either page leaves the counter visible.
    SceneObject* money = Rect("Money", canvas, {0, 880}, {400, 120});
    auto* icon = Rect("Icon", &money->transform(), {-160, 0}, {100, 100})->AddComponent<platform::Image>();
    SceneObject* text = Rect("Text", &money->transform(), {40, 0}, {280, 100});
    s.moneyText = text->AddComponent<platform::TextLabel>();
    // The order matters: both are TweenScale components that differ only in their start scale, and
    // the up tween comes first, then the down one.
    AddPop(*text, kUpScale);
    AddPop(*text, kDownScale);
    s.money = money->AddComponent<clackworks::UICounter>([&](clackworks::UICounter& c) {
      c.icon = icon;
      c.text = s.moneyText;
      // Passed as a plain pointer; the ScreenWorld keeps ownership of the sound.
      c.audioAdd = coin.get();
    });

    s.hud = Area("HUD Area", canvas)->AddComponent<clackworks::UIHudArea>([&](clackworks::UIHudArea& area) {
      // Dereferenced without a check, which relies on the constructor having registered the
      // template under this same name.
      area.prefabInfos = {{clackworks::UIHudArea::Type::AddPoint, *FindTemplate(kHudItem)}};
    });

    s.screen = root->AddComponent<clackworks::UIGame>([&](clackworks::UIGame& g) {
      g.pageGame = s.pageGame;
      g.pageOptions = s.pageOptions;
      g.areaHud = s.hud;
      g.money = s.money;
    });
    return 0;
  });
  return s;
}

// The widget must sit on an object with a RectTransform, since the result is used without a null
// check.
glm::vec2 ScreenWorld::PixelOf(const platform::Component& widget) {
  return platform::RectTransformOf(widget.sceneObject())->ScreenRect().Center();
}

std::vector<clackworks::AudioUnit*> ScreenWorld::VoicesOf(const clackworks::AudioData* sound) {
  return testing_support::PlayingVoices(sound);
}

std::vector<clackworks::UIHudItem*> ScreenWorld::HudItems(const clackworks::UIHudArea& area) {
  std::vector<clackworks::UIHudItem*> items;
  // Looks at direct children only and skips those without a UIHudItem.
  for (Transform* child : area.transform().Children())
    if (auto* item = child->sceneObject().GetComponent<clackworks::UIHudItem>()) items.push_back(item);
  return items;
}

SceneObject* ScreenWorld::Rect(const char* name, Transform* parent, glm::vec2 position, glm::vec2 size) {
  SceneObject* object = CreateWith<platform::RectTransform>(name, parent);
  auto& rect = static_cast<platform::RectTransform&>(object->transform());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

SceneObject* ScreenWorld::Area(const char* name, Transform* parent) {
  // The qualified name picks the free function; inside this member a plain Area would find the
  // member itself.
  return screen_fixture::Area(*this, name, parent);
}

Ref<clackworks::UIButton> ScreenWorld::Button(const char* name, Transform* parent, glm::vec2 position,
                                              std::string_view event) {
  SceneObject* object = Rect(name, parent, position, {240, 140});
  // The Image gives the pointer something to hit. At 240 wide, Buy and Speed Up, centred 600
  // apart, leave a gap of 360, so a tap on one cannot land on the other.
  object->AddComponent<platform::Image>();
  return object->AddComponent<clackworks::UIButton>([&](clackworks::UIButton& b) { b.eventName = event; });
}

}  // namespace screen_fixture
