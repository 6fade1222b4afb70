/*
 * Builds the scene's objects in the order they depend on each other: the rows and the board before
 * the game controller that is handed them, the screen before the keeper that opens its welcome
 * page. One set of shared assets is fetched first and passed to the builders.
 */
#include "content/scene/game_scene.h"

#include "content/content_assets.h"
#include "content/data/economy.h"
#include "content/data/time_away_tuning.h"
#include "content/scene/game_screen.h"
#include "content/scene/hanger_rows.h"
#include "content/scene/merge_board.h"
#include "content/scene/world_stage.h"
#include "content/templates/drag_token.h"
#include "game/game_manager.h"
#include "game/progress_keeper.h"
#include "game/sdk_manager.h"
#include "game/ui_welcome_back.h"
#include "platform/core/world.h"

namespace clackworks::content {

void BuildGameScene(platform::World& world) {
  GameAssets& assets = Assets(world);
  BuildStage(world, assets);
  world.Create("SDK Manager")->AddComponent<SDKManager>();

  HangerRows rows = BuildHangerRows(world, assets);
  MergeArea* board = BuildMergeBoard(world, assets);
  BuildDragManager(world, assets);

  platform::SceneObject* game = world.Create("Game Manager");
  world.Create("FX Area", &game->transform());
  world.Create("Debris Area", &game->transform());
  game->AddComponent<GameManager>([&](GameManager& g) {
    g.costPrice = kFirstToyPrice;
    // WhyNoPurchase and GoalProgress both reach the board through this field to ask for a free
    // cell.
    g.mergeArea = board;
    g.latoHangerGroupList = rows.groups;
  });

  UIWelcomeBack* welcome = BuildGameScreen(world, assets);
  // Comes last because it needs the page returned by BuildGameScreen.
  world.Create("Progress Keeper")->AddComponent<ProgressKeeper>([&](ProgressKeeper& keeper) {
    keeper.timeAway = MakeTimeAwayData();
    keeper.welcomeBack = welcome;
  });
}

}  // namespace clackworks::content
