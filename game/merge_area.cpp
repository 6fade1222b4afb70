/*
 * Gathers the board's cells from its child objects, skipping children without a Cell, and gives a
 * new toy to the first one that is free.
 */
#include "game/merge_area.h"

#include "game/cell.h"

namespace clackworks {

void MergeArea::Start() {
  for (platform::Transform* child : transform().Children())
    if (Cell* cell = child->sceneObject().GetComponent<Cell>()) cellList.push_back(cell);
}

Cell* MergeArea::FirstFreeCell() const {
  for (const platform::Ref<Cell>& cell : cellList)
    if (cell && !cell->hasLato) return cell.get();
  return nullptr;
}

void MergeArea::AddLatoItem() {
  if (Cell* cell = FirstFreeCell()) cell->AddItem();
}

}  // namespace clackworks
