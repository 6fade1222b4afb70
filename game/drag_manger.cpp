/*
 * Moves toys between board cells and hangers by means of one shared drag token. A press stores the
 * origin and the level on the token, holding hides the picked toy and shows the token, and the
 * release hands the token to TrySetLatoItem. No toy object changes its parent: a move hides one
 * slot and shows another with the token's level. A toy that finds no place goes back through
 * SetBackToLastObj.
 */
#include "game/drag_manger.h"

#include <cstdio>
#include <string>

#include "game/cell.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/lato_item.h"
#include "platform/core/facades.h"
#include "platform/core/log.h"
#include "platform/input/input_facade.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace clackworks {

platform::Ref<DragManger> DragManger::instance;

namespace {

std::string Format(glm::vec3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

// The pointer's world point at the token depth in front of the main camera.
glm::vec3 PointerWorldPoint(glm::vec2 pointer) {
  // Without a main camera the world origin is used.
  platform::Camera* camera = platform::Camera::Main();
  return camera ? camera->ScreenToWorldPoint({pointer, DragManger::kTokenDepth}) : glm::vec3(0);
}

}  // namespace

void DragManger::Awake() { instance = this; }

void DragManger::Update() {
  const glm::vec2 pointer = platform::Input::PointerPosition();

  // A: a press picks the shown toy under the pointer.
  if (platform::Input::PointerWentDown()) {
    platform::Log::Debug("mouse down: " + Format(PointerWorldPoint(pointer)));
    hit = {};
    platform::Camera* camera = platform::Camera::Main();
    const int layer = platform::LayerMask::NameToLayer("Lato");
    // The layer is tested before the shift, since shifting by a negative number is undefined.
    const bool found =
        camera && layer >= 0 &&
        platform::Physics::Raycast(camera->ScreenPointToRay(pointer), kPickDistance, 1 << layer, &hit);
    platform::SceneObject* picked = found ? hit.sceneObject() : nullptr;
    Lato* pickedLato = picked && picked->CompareTag("Lato") ? picked->GetComponent<Lato>() : nullptr;
    LatoItem* item = latoItem ? latoItem->GetComponent<LatoItem>() : nullptr;
    Lato* token = latoItem ? latoItem->GetComponent<Lato>() : nullptr;
    if (pickedLato && item && token) {
      platform::Transform* parent = picked->transform().Parent();
      // The picked toy's parent is its cell or hanger, the place it returns to when the drop
      // fails.
      item->lastObj = parent ? &parent->sceneObject() : nullptr;
      token->SetLevel(pickedLato->Level());
      hasLatoItem = true;
      mousedownPos = glm::vec3(pointer, 0);
      platform::Log::Debug("hasLato: " + latoItem->Name() + " - " + Format(latoItem->transform().Position()));
    }
  }

  // B: beyond the threshold the picked toy is hidden and the token follows the pointer.
  if (platform::Input::PointerHeld() && hasLatoItem &&
      glm::distance(glm::vec3(pointer, 0), mousedownPos) > kDragThresholdPixels) {
    // Stays set until the release. If the pointer comes back within 20 pixels the drag goes on,
    // but the token stands still until the pointer is farther away again.
    isDragItem = true;
    if (platform::SceneObject* picked = hit.sceneObject()) {
      picked->SetActive(false);
      // HideItem also clears hasLato, so the cell counts as free and can take its own toy back.
      if (Cell* cell = picked->GetComponentInParent<Cell>(true)) cell->HideItem();
    }
    if (latoItem) {
      latoItem->SetActive(true);
      latoItem->transform().SetPosition(PointerWorldPoint(pointer));
    }
  }

  // C: the release drops what is dragged and ends the press.
  if (platform::Input::PointerWentUp()) {
    // A press released without passing the threshold never set isDragItem, so a plain click drops
    // nothing.
    if (isDragItem) TrySetLatoItem(latoItem.get());
    hasLatoItem = false;
    isDragItem = false;
  }
}

// Ends in one of three ways: the toy is placed, it goes back to its origin, or, with neither
// target nor origin, nothing is shown. The token is hidden in each case.
void DragManger::TrySetLatoItem(platform::SceneObject* item) {
  if (!item) return;
  LatoItem* itemInfo = item->GetComponent<LatoItem>();
  Lato* token = item->GetComponent<Lato>();
  platform::SceneObject* target = itemInfo ? itemInfo->targetObj.get() : nullptr;
  platform::SceneObject* origin = itemInfo ? itemInfo->lastObj.get() : nullptr;

  if (target) {
    bool placed = false;
    if (target->CompareTag("Hanger")) {
      LatoHanger* hanger = target->GetComponent<LatoHanger>();
      // A hanger takes a toy only while its own is hidden. Toys do not merge here, so an occupied
      // hanger sends the toy back.
      if (hanger && hanger->Lato && token && !hanger->Lato->sceneObject().ActiveSelf()) {
        hanger->Lato->SetLevel(token->Level());
        hanger->Lato->sceneObject().SetActive(true);
        placed = true;
      }
    } else if (target->CompareTag("Cell")) {
      if (Cell* cell = target->GetComponent<Cell>()) {
        if (!cell->hasLato) {
          cell->ShowItem(item);
          placed = true;
        } else {
          // A level-2 toy dropped on a level-2 cell merges; on a level-1 cell this gives false and
          // the toy goes back.
          placed = cell->TryMergeItem(item);
        }
      }
    }
    // Also reached by a target that has neither tag.
    if (!placed) SetBackToLastObj(origin);
  } else if (origin) {
    SetBackToLastObj(origin);
  }
  item->SetActive(false);
}

void DragManger::SetBackToLastObj(platform::SceneObject* lastObj) {
  if (!lastObj) return;
  if (lastObj->CompareTag("Hanger")) {
    // The hanger's toy was only hidden and needs no new level, whereas a cell is given the level
    // from the token.
    if (LatoHanger* hanger = lastObj->GetComponent<LatoHanger>(); hanger && hanger->Lato)
      hanger->Lato->sceneObject().SetActive(true);
  } else if (lastObj->CompareTag("Cell")) {
    if (Cell* cell = lastObj->GetComponent<Cell>()) cell->ShowItem(latoItem.get());
  }
}

}  // namespace clackworks
