#pragma once
// The merge board: "Merge Area" (MergeArea) whose direct children are its twelve cells, two rows
// of six, filled by purchases in child order (top row left to right, then the bottom row). The
// board's panel is an object of its own, since every child of the board must be a cell.
#include "game/merge_area.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

MergeArea* BuildMergeBoard(platform::World& world, GameAssets& assets);

}  // namespace clackworks::content
