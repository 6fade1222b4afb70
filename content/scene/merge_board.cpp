/*
 * Builds the board as two separate objects, a panel sprite and a parent for the cells, and returns
 * the parent's MergeArea.
 */
#include "content/scene/merge_board.h"

#include "content/content_assets.h"
#include "content/scene/scene_layout.h"
#include "content/templates/cell_template.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace clackworks::content {

MergeArea* BuildMergeBoard(platform::World& world, GameAssets& assets) {
  platform::SceneObject* panel = world.Create("Board Panel");
  panel->transform().SetPosition({0, layout::BoardCenterY(), layout::kCardZ});
  panel->AddComponent<platform::SpriteRenderer>([&](platform::SpriteRenderer& s) {
    s.sprite = assets.sprites.board;
    s.size = layout::kBoardPanelSize;
  });

  platform::SceneObject* board = world.Create("Merge Area");
  // The loop index sets both a cell's position and its rank among the children, so the two orders
  // agree.
  for (int i = 0; i < layout::kBoardColumns * layout::kBoardRows; ++i)
    BuildCell(world, board->transform(), layout::CellPosition(i), assets);
  return board->AddComponent<MergeArea>();
}

}  // namespace clackworks::content
