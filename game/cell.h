#pragma once
// Cell: one place of the merge board. It owns a toy slot (a Lato child, not swinging) that is
// shown exactly while `hasLato` is set; buying, moving and merging only change which slots
// are shown and which level they carry. The cell's object has the tag "Cell" and a collider
// that the drag token detects.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class Lato;

class Cell : public platform::Component {
 public:
  bool hasLato = false;      // whether the cell holds a toy
  platform::Ref<Lato> lato;  // the cell's toy slot

  // The slot's level (0 without a slot).
  int32_t GetItemLevel() const;
  // A new level-0 toy here, with the merge effect.
  void AddItem();
  // Shows the slot with the level of the Lato on `item` (the drag token); no effect. An item
  // without a Lato changes nothing.
  void ShowItem(const platform::SceneObject* item);
  // Shows the slot with `level`; no effect (a saved board coming back).
  void ShowLevel(int32_t level);
  // Empties the cell.
  void HideItem();
  // Equal levels: the slot goes one level up, with the merge effect, and true. Else false and
  // nothing changes.
  bool TryMergeItem(const platform::SceneObject* item);

 private:
  void SetSlot(bool shown, int32_t level);
  void SpawnMergeEffect() const;
};

}  // namespace clackworks
