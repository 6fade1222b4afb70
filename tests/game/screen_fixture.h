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
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "audio/audio_data.h"
#include "game/ui_counter.h"
#include "game/ui_game.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text_label.h"
#include "tests/game/toy_fixture.h"
#include "ui/ui_button.h"
#include "ui/ui_hud_area.h"
#include "ui/ui_hud_item.h"
#include "ui/ui_page.h"

namespace clackworks {
class AudioUnit;
}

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

  ScreenWorld();

  ScreenScene BuildScreen();

  // The screen pixel at the centre of a widget.
  static glm::vec2 PixelOf(const platform::Component& widget);
  void TapWidget(const platform::Component& widget) { Tap(PixelOf(widget)); }

  // The voices the audio manager has handed out for `sound` and not yet taken back.
  static std::vector<clackworks::AudioUnit*> VoicesOf(const clackworks::AudioData* sound);

  // The live HUD items on the HUD area.
  static std::vector<clackworks::UIHudItem*> HudItems(const clackworks::UIHudArea& area);

 private:
  SceneObject* Rect(const char* name, Transform* parent, glm::vec2 position, glm::vec2 size);
  // A rectangle that covers its parent.
  SceneObject* Area(const char* name, Transform* parent);
  Ref<clackworks::UIButton> Button(const char* name, Transform* parent, glm::vec2 position,
                                   std::string_view event);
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
