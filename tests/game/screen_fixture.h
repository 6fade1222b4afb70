#pragma once
// The game screen in the game core's test world: on top of ToyWorld's scene (camera at
// (0, 0, -47), board, hanger rows, drag controller), BuildScreen() adds the screen canvas
// "Screen" (Canvas + UIGame, 1080 x 1920 canvas units, one unit a pixel on the default screen)
// built the way the content builds it:
//   - "Page Game" (shown at start) with the buttons "Buy" (add_latoitem), "Speed Up"
//     (speed_up) and "Options" (ui_options_open) near the bottom and top edges, away from the
//     toys, the rows and the board;
//   - "Page Options" (hidden, inactive) with the button "Close" (ui_options_close);
//     both pages activate when shown and deactivate kPageHideDelay s after they are hidden;
//   - the money counter "Money": an icon and a text whose object carries the up tween (from
//     scale kUpScale back to 1) and then the down tween (from kDownScale back to 1), and the
//     add sound `coin`;
//   - the HUD area "HUD Area" covering the screen, whose AddPoint template "HUD Item" shows the
//     amount and fades out over kHudTime s without moving.
//
//   ScreenTest: a fixture with `world`, `scene`, `toys` (no toys on the hangers unless the test
//   says so) and `screen` built, no frame run yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/audio_data.h"
#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "game/events.h"
#include "game/ui_counter.h"
#include "game/ui_game.h"
#include "platform/audio/synth.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text_label.h"
#include "tests/game/toy_fixture.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"
#include "ui/ui_button.h"
#include "ui/ui_hud_area.h"
#include "ui/ui_hud_item.h"
#include "ui/ui_page.h"

namespace screen_fixture {

using platform::Ref;
using platform::SceneObject;
using platform::Transform;

inline constexpr const char* kHudItem = "HUD Item";
inline constexpr float kPageHideDelay = 0.25f;
inline constexpr float kUpScale = 1.5f;
inline constexpr float kDownScale = 0.6f;
inline constexpr float kCounterTweenTime = 0.3f;
inline constexpr float kHudTime = 0.5f;

// The pieces BuildScreen() made.
struct ScreenScene {
  Ref<clackworks::UIGame> screen;
  Ref<platform::Canvas> canvas;
  Ref<clackworks::UIPage> pageGame;
  Ref<clackworks::UIPage> pageOptions;
  Ref<clackworks::UIButton> buy;
  Ref<clackworks::UIButton> speedUp;
  Ref<clackworks::UIButton> options;
  Ref<clackworks::UIButton> close;
  Ref<clackworks::UICounter> money;
  Ref<platform::TextLabel> moneyText;
  Ref<clackworks::UIHudArea> hud;
};

class ScreenWorld : public toy_fixture::ToyWorld {
 public:
  // The counter's add sound: one short tone to the UI group.
  std::unique_ptr<clackworks::AudioData> coin = std::make_unique<clackworks::AudioData>();

  ScreenWorld() {
    auto samples = platform::synth::Tone(platform::synth::Wave::Sine, 0.1f, 1320, 8000);
    coin->clips = {platform::synth::ToClip("coin", samples, 8000)};
    coin->mixerGroup = mixer->Group("UI");
    RegisterTemplate(kHudItem, [](platform::World& w, Transform* parent) { return MakeHudItem(w, parent); });
  }

  ScreenScene BuildScreen() {
    ScreenScene s;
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
      optionsPage->SetActive(false);

      SceneObject* money = Rect("Money", canvas, {0, 880}, {400, 120});
      auto* icon = Rect("Icon", &money->transform(), {-160, 0}, {100, 100})->AddComponent<platform::Image>();
      SceneObject* text = Rect("Text", &money->transform(), {40, 0}, {280, 100});
      s.moneyText = text->AddComponent<platform::TextLabel>();
      AddPop(*text, kUpScale);
      AddPop(*text, kDownScale);
      s.money = money->AddComponent<clackworks::UICounter>([&](clackworks::UICounter& c) {
        c.icon = icon;
        c.text = s.moneyText;
        c.audioAdd = coin.get();
      });

      s.hud = Area("HUD Area", canvas)->AddComponent<clackworks::UIHudArea>([&](clackworks::UIHudArea& area) {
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

  // The screen pixel at the centre of a widget.
  static glm::vec2 PixelOf(const platform::Component& widget) {
    return platform::RectTransformOf(widget.sceneObject())->ScreenRect().Center();
  }
  void TapWidget(const platform::Component& widget) { Tap(PixelOf(widget)); }

  // The voices the audio manager has handed out for `sound` and not yet taken back.
  static std::vector<clackworks::AudioUnit*> VoicesOf(const clackworks::AudioData* sound) {
    return testing_support::PlayingVoices(sound);
  }

  // The live HUD items on the HUD area.
  static std::vector<clackworks::UIHudItem*> HudItems(const clackworks::UIHudArea& area) {
    std::vector<clackworks::UIHudItem*> items;
    for (Transform* child : area.transform().Children())
      if (auto* item = child->sceneObject().GetComponent<clackworks::UIHudItem>()) items.push_back(item);
    return items;
  }

 private:
  SceneObject* Rect(const char* name, Transform* parent, glm::vec2 position, glm::vec2 size) {
    SceneObject* object = CreateWith<platform::RectTransform>(name, parent);
    auto& rect = static_cast<platform::RectTransform&>(object->transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
  }
  // A rectangle that covers its parent.
  static SceneObject* Area(platform::World& w, const char* name, Transform* parent) {
    SceneObject* object = w.CreateWith<platform::RectTransform>(name, parent);
    auto& rect = static_cast<platform::RectTransform&>(object->transform());
    rect.SetAnchors(glm::vec2(0), glm::vec2(1));
    rect.SetSizeDelta(glm::vec2(0));
    return object;
  }
  SceneObject* Area(const char* name, Transform* parent) { return Area(*this, name, parent); }

  static Ref<clackworks::UIPage> AddPage(SceneObject& object) {
    return object.AddComponent<clackworks::UIPage>([](clackworks::UIPage& page) {
      page.activeWhenIn = true;
      page.disactiveWhenOut = true;
      page.delayDisactive = kPageHideDelay;
    });
  }

  Ref<clackworks::UIButton> Button(const char* name, Transform* parent, glm::vec2 position, std::string_view event) {
    SceneObject* object = Rect(name, parent, position, {240, 140});
    object->AddComponent<platform::Image>();
    return object->AddComponent<clackworks::UIButton>([&](clackworks::UIButton& b) { b.eventName = event; });
  }

  // A scale tween that pops from `from` back to 1.
  static void AddPop(SceneObject& object, float from) {
    object.AddComponent<clackworks::TweenScale>([&](clackworks::TweenScale& t) {
      t.valueIn = glm::vec3(1);
      t.valueOut = glm::vec3(from);
      t.timeIn = kCounterTweenTime;
      t.easeIn = platform::Ease::Linear;
    });
  }

  // The "+ $" item: fades from 1 to 0 over kHudTime s where it was put.
  static SceneObject* MakeHudItem(platform::World& w, Transform* parent) {
    SceneObject* item = w.CreateWith<platform::RectTransform>(kHudItem, parent);
    static_cast<platform::RectTransform&>(item->transform()).SetSizeDelta({300, 80});
    item->AddComponent<platform::CanvasGroup>();
    item->AddComponent<clackworks::TweenAlpha>();
    item->AddComponent<clackworks::TweenScale>();
    item->AddComponent<clackworks::TweenPosition>();
    auto* label = w.CreateWith<platform::RectTransform>("Text", &item->transform())->AddComponent<platform::TextLabel>();
    item->AddComponent<clackworks::UIHudItem>([&](clackworks::UIHudItem& hud) {
      hud.text = label;
      hud.stepInfos = {{1, 1, {0, 0}, platform::Ease::Linear, kHudTime}, {0, 1, {0, 0}, platform::Ease::Linear, 0}};
    });
    return item;
  }
};

class ScreenTest : public ::testing::Test {
 protected:
  // No toys on the hangers by default, so no clack changes the money behind a test's back.
  explicit ScreenTest(toy_fixture::ToyOptions options = {{toy_fixture::kNoToy}, true})
      : toys(world.BuildToys(scene, options)) {}

  ScreenWorld world;
  game_fixture::GameScene scene = world.BuildScene();
  toy_fixture::ToyScene toys;
  ScreenScene screen = world.BuildScreen();

  int Money() { return world.App().Money(); }
  // The money counter's text scale: above 1 while the up tween plays, below while the down one does.
  float CounterScale() { return screen.moneyText->transform().LocalScale().x; }
};

}  // namespace screen_fixture
