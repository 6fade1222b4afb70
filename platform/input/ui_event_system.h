#pragma once
// UiEventSystem: the world service that turns the pointer and the arrow keys into UI events
// (ui_events.h). The frame calls Dispatch in step 4, before the collider notifications; it runs
// once per frame, and a second call in the same frame does nothing.
//
// Each dispatch raycasts the topmost canvas graphic under the pointer (graphic_raycaster.h) and
//   - sends exit / enter when the hovered object changes: exit to the objects of the old hovered
//     chain (the hit object and its ancestors) that are not in the new one, then enter to the new
//     ones, each chain from the hit object upward;
//   - on a press, sends down to the nearest object from the hit upward with a down handler (or,
//     without one, with a click handler): that object took the press. The press also selects
//     the nearest object with a move handler, or clears the selection;
//   - on the release, sends up to the object that took the press, and click when the release is
//     over that same object (its nearest click handler). Two presses on one object less than
//     kMultiClickSeconds apart in unscaled time, the first of which made a click, count 2 (3 for
//     a third, and so on);
//   - for each arrow key that went down, sends a move to the selected object (or its nearest
//     ancestor with a move handler).
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/input/ui_events.h"

namespace platform {

class Canvas;
class InputState;
class SceneObject;
class World;

class UiEventSystem {
 public:
  static constexpr double kMultiClickSeconds = 0.3;

  void Dispatch(World& world, const InputState& input);

  // The topmost raycast target under the pointer at the last dispatch, or nullptr.
  SceneObject* Hovered() const { return pointer_.pointerEnter.get(); }
  // Whether the pointer was over a canvas raycast target at the last dispatch; game code that
  // reacts to taps in the world can skip taps that land on the UI.
  bool IsPointerOverUI() const { return Hovered() != nullptr; }
  // The object that took the current press, or nullptr while the pointer is up.
  SceneObject* Pressed() const { return pointer_.pointerPress.get(); }
  // The pointer as the last dispatch saw it.
  const PointerEventData& Pointer() const { return pointer_; }

  SceneObject* SelectedObject() const { return selected_.get(); }
  void SetSelectedObject(SceneObject* object) { selected_ = object; }

 private:
  void UpdateHover(SceneObject* hit);
  void Press(SceneObject* hit, double now);
  void Release(SceneObject* hit);
  void SendMoves(const InputState& input);

  PointerEventData pointer_;
  std::vector<Ref<SceneObject>> hoverChain_;  // the hovered object and its ancestors
  std::vector<Ref<SceneObject>> nextChain_;   // scratch: the chain of this dispatch
  std::vector<Canvas*> rootCanvases_;         // scratch: this dispatch's root canvases
  Ref<SceneObject> selected_;
  Ref<SceneObject> lastClickObject_;
  double lastClickPressTime_ = 0;
  int lastClickCount_ = 0;
  bool dispatched_ = false;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace platform
