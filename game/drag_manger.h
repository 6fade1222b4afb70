#pragma once
// DragManger: the drag controller. Each frame it reads the primary pointer:
//   A  on a press, casts a ray through the pointer against the layer "Lato"; a shown toy
//      (tag "Lato") arms the controller and gives its level to the drag token;
//   B  while held more than 20 pixels from the press, hides the picked toy (emptying its cell)
//      and shows the token under the pointer, at depth 47 in front of the main camera;
//   C  on the release, drops the token if a drag was in progress, then returns to idle.
// The drop places the toy on the cell or hanger under the token (the token's LatoItem knows
// which), merges it with an equal toy on a cell, or returns it where it came from.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace clackworks {

class DragManger : public platform::Component {
 public:
  static constexpr float kDragThresholdPixels = 20;
  static constexpr float kTokenDepth = 47;
  static constexpr float kPickDistance = 100;

  static platform::Ref<DragManger> instance;  // set at creation

  // ---- Fields, in declared order
  platform::Ref<platform::SceneObject> latoItem;  // the drag token (Lato + LatoItem + trigger)
  platform::RaycastHit hit;                       // the hit of the last press
  bool isDown = false;                            // not used by any operation
  bool hasLatoItem = false;                       // a toy was picked at the press
  bool isDragItem = false;                        // a drag is in progress
  glm::vec3 mousedownPos{0};                      // pointer pixels at the press

  // Drops the token `item` on its target, or returns the toy to its origin; hides the token.
  void TrySetLatoItem(platform::SceneObject* item);
  // Shows the dragged toy again on `lastObj` (a hanger or a cell).
  void SetBackToLastObj(platform::SceneObject* lastObj);

  void Awake() override;
  void Update() override;
};

}  // namespace clackworks
