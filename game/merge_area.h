#pragma once
// MergeArea: the merge board. Its direct children are the cells, collected before the first
// frame in child order, which is the order in which bought toys take free cells.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class Cell;

class MergeArea : public platform::Component {
 public:
  std::vector<platform::Ref<Cell>> cellList;

  // A level-0 toy in the first free cell; a full board changes nothing.
  void AddLatoItem();
  // The first cell without a toy, or null.
  Cell* FirstFreeCell() const;

  void Start() override;
};

}  // namespace clackworks
