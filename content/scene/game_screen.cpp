/*
 * Builds the canvas and its layers, gives their parts to UIGame, and then adds the feedback
 * listeners. The builders run from back to front, so moving a call changes what covers what. The
 * listeners hold Refs to the widgets and look up the managers at the time of a press, so they need
 * nothing but the widgets to exist when they are wired.
 */
#include "content/scene/game_screen.h"

#include <string>

#include "content/content_assets.h"
#include "content/scene/game_page.h"
#include "content/scene/options_page.h"
#include "content/scene/screen_overlays.h"
#include "content/scene/welcome_page.h"
#include "game/app_manager.h"
#include "game/events.h"
#include "game/game_manager.h"
#include "game/merge_area.h"
#include "game/ui_game.h"
#include "platform/canvas/canvas.h"
#include "platform/core/world.h"
#include "platform/packages/event_bus.h"

namespace clackworks::content {
namespace {

// Why a press on the buy button buys nothing, or "" when it will buy.
std::string WhyNoPurchase() {
  GameManager* game = GameManager::instance.get();
  AppManager* app = AppManager::instance.get();
  // Without both managers there is nothing to check against, so no tip is shown.
  if (!game || !app) return "";
  // Money is checked before space, so a player who lacks both is told the price: with 10 in hand
  // and a price of 24 the tip reads NEED $24.
  if (app->Money() < game->costPrice) return "NEED $" + std::to_string(game->costPrice);
  if (game->mergeArea && !game->mergeArea->FirstFreeCell()) return "BOARD FULL - MERGE TOYS!";
  return "";
}

void WireFeedback(platform::World& world, const GamePage& page, UIPopTip* popTip,
                  UINotification* notification, TweenAlpha* hand) {
  const platform::Ref<UIPopTip> tips = popTip;
  // The reason is worked out anew at each press, since the money, the price and the board change
  // during play.
  page.buy->PointerClick.AddListener([tips] {
    const std::string why = WhyNoPurchase();
    if (tips && !why.empty()) tips->AddPureText(why);
  });
  const platform::Ref<UINotification> banner = notification;
  // The banner is shown on each click, without asking whether the speed-up took effect.
  page.speedUp->PointerClick.AddListener([banner] {
    if (banner) banner->Show(kSpeedUpMessage);
  });

  const platform::Ref<TweenAlpha> handRef = hand;
  auto show = [handRef] {
    if (handRef) handRef->SetState(true);
  };
  auto hide = [handRef] {
    if (handRef) handRef->SetState(false);
  };
  platform::EventBus& bus = world.Get<platform::EventBus>();
  // The bus reports presses on the open screen, while the buttons raise their own events. Both
  // sources share the same two handlers, so the hand behaves alike wherever the finger lands.
  bus.Subscribe(Events::INPUT_POINTER_DOWN, show, "");
  bus.Subscribe(Events::INPUT_POINTER_UP, hide, "");
  for (UIButton* button : {page.speedUp, page.buy, page.options}) {
    button->PointerDown.AddListener(show);
    button->PointerUp.AddListener(hide);
  }
}

}  // namespace

UIWelcomeBack* BuildGameScreen(platform::World& world, GameAssets& assets) {
  platform::SceneObject* root = world.CreateWith<platform::RectTransform>("Canvas");
  root->AddComponent<platform::Canvas>();
  platform::Transform* canvas = &root->transform();

  const ScreenAreas areas = BuildScreenAreas(world, canvas, assets);
  const GamePage page = BuildGamePage(world, canvas, assets);
  UIPopTip* popTip = BuildPopTip(world, canvas, assets);
  UINotification* notification = BuildNotification(world, canvas, assets);
  UIPage* options = BuildOptionsPage(world, canvas, assets);
  UIWelcomeBack* welcome = BuildWelcomePage(world, canvas, assets);
  // Made last so that the hand is drawn above every page, the sheets included.
  TweenAlpha* hand = BuildFinger(world, canvas, assets);

  // Added once the pages and widgets exist, because it is given pointers to them.
  root->AddComponent<UIGame>([&](UIGame& screen) {
    screen.areaAdapter = platform::RectTransformOf(page.page->sceneObject());
    screen.pageOptions = options;
    screen.pageGame = page.page;
    screen.popTip = popTip;
    screen.notification = notification;
    screen.areaHud = areas.hud;
    screen.areaHealthBar = areas.healthBars;
    screen.money = page.counter;
  });
  WireFeedback(world, page, popTip, notification, hand);
  return welcome;
}

}  // namespace clackworks::content
