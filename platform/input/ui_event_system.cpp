/*
 * Turns one frame's input snapshot into calls on handler components. Dispatch raycasts the
 * refreshed canvases, lets UpdateHover settle what the pointer is over, hands that object to Press
 * and Release, and sends arrow-key moves last. The hovered chain, press, last click and selection
 * outlast the frame in Ref handles, because a handler may destroy the objects they name.
 */
#include "platform/input/ui_event_system.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"

namespace platform {
namespace {

// The components of the object that handle H now, held weakly so that handlers may destroy
// things while the event goes round.
template <class H> std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
  std::vector<Ref<Component>> handlers;
  // An inactive object gives an empty list, so HandlerObject passes over it and tries its parent.
  if (!object.ActiveInHierarchy()) return handlers;
  for (const auto& component : object.Components())
    if (ComponentAs<H>(component.get()) && component->IsActiveAndEnabled())
      handlers.emplace_back(component.get());
  return handlers;
}

// The object itself or its nearest ancestor with a handler for H.
template <class H> SceneObject* HandlerObject(SceneObject* start) {
  for (SceneObject* at = start; at;) {
    if (!HandlersOn<H>(*at).empty()) return at;
    const Transform* parent = at->transform().Parent();
    at = parent ? &parent->sceneObject() : nullptr;
  }
  return nullptr;
}

// The handler list is fixed before the first call and each entry is tested again just before its
// own, so a handler that an earlier one destroyed or disabled is skipped.
template <class H, class Call> void Send(SceneObject* target, Call&& call) {
  if (!target) return;
  for (const Ref<Component>& handler : HandlersOn<H>(*target))
    if (Component* component = handler.get(); component && component->IsActiveAndEnabled())
      call(*ComponentAs<H>(component));
}

void ChainOf(SceneObject* hit, std::vector<Ref<SceneObject>>& chain) {
  chain.clear();
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
    chain.emplace_back(&t->sceneObject());
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

void UiEventSystem::Dispatch(World& world, const InputState& input) {
  const std::uint64_t frame = world.Clock().frameCount;
  // lastFrame_ starts at 0, so dispatched_ is what lets a first dispatch in frame 0 through.
  if (dispatched_ && frame == lastFrame_) return;
  dispatched_ = true;
  lastFrame_ = frame;

  CollectRootCanvases(world, rootCanvases_);  // one list for the refresh and the raycast
  for (Canvas* canvas : rootCanvases_) canvas->Refresh();
  pointer_.position = input.PointerPosition();
  Graphic* graphic = RaycastTopmost(rootCanvases_, pointer_.position);
  UpdateHover(graphic ? &graphic->sceneObject() : nullptr);
  SceneObject* hit = pointer_.pointerEnter.get();  // null if an enter or exit handler destroyed it

  const double now = world.Clock().unscaledTime;
  const bool down = input.PointerWentDown(), up = input.PointerWentUp();
  if (down && up && input.PointerHeld()) {  // released, then pressed again, within one frame
    // The old press must end first: Press overwrites pointerPress, and the old object would then
    // miss its up and click.
    Release(hit);
    Press(hit, now);
  } else {
    if (down) Press(hit, now);
    if (up) Release(hit);
  }
  SendMoves(input);
}

void UiEventSystem::UpdateHover(SceneObject* hit) {
  std::vector<Ref<SceneObject>>& chain = nextChain_;
  ChainOf(hit, chain);
  if (chain == hoverChain_) return;
  // Moving from button A to its sibling B in panel P changes the chain from A, P to B, P: A gets
  // the exit, B the enter and P nothing. Exit handlers still see the old pointerEnter, enter
  // handlers the new one.
  for (const Ref<SceneObject>& object : hoverChain_)
    if (object && !Contains(chain, object))
      Send<PointerExitHandler>(object.get(), [&](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
  pointer_.pointerEnter = hit;
  for (const Ref<SceneObject>& object : chain)
    if (object && !Contains(hoverChain_, object))
      Send<PointerEnterHandler>(object.get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
  hoverChain_.swap(chain);
}

void UiEventSystem::Press(SceneObject* hit, double now) {
  SceneObject* pressed = HandlerObject<PointerDownHandler>(hit);
  if (!pressed) pressed = HandlerObject<PointerClickHandler>(hit);
  // Time runs from press to press: with clicks on one object pressed at 1.0 s and 1.2 s the second
  // counts 2, while a third at 1.6 s comes 0.4 s later and counts 1.
  const bool again = pressed && lastClickObject_ == pressed && now - lastClickPressTime_ < kMultiClickSeconds;
  pointer_.clickCount = again ? lastClickCount_ + 1 : 1;
  pointer_.clickTime = now;
  pointer_.pressPosition = pointer_.position;
  pointer_.pointerPress = pressed;
  selected_ = HandlerObject<MoveHandler>(hit);
  // Sent last, so the handler sees the complete press and can replace the selection just made.
  Send<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void UiEventSystem::Release(SceneObject* hit) {
  SceneObject* pressed = pointer_.pointerPress.get();
  if (!pressed) return;
  Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
  // The up handler may have destroyed the object, so pointerPress is read again. A release over a
  // button's handlerless label still clicks, as the search climbs to the button; an object with
  // only a down handler gets no click.
  if (pointer_.pointerPress && HandlerObject<PointerClickHandler>(hit) == pressed) {
    lastClickObject_ = pressed;
    lastClickPressTime_ = pointer_.clickTime;
    lastClickCount_ = pointer_.clickCount;
    Send<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
  } else {
    lastClickObject_.reset();
  }
  pointer_.pointerPress.reset();
}

void UiEventSystem::SendMoves(const InputState& input) {
  static constexpr std::pair<Key, MoveDirection> kMoves[] = {{Key::Left, MoveDirection::Left},
                                                             {Key::Up, MoveDirection::Up},
                                                             {Key::Right, MoveDirection::Right},
                                                             {Key::Down, MoveDirection::Down}};
  for (const auto& [key, direction] : kMoves) {
    if (!input.KeyWentDown(key)) continue;
    // Read afresh for each key, since a move handler may change the selection: with Left and Down
    // in one frame, Down goes to whatever Left selected.
    SceneObject* selected = selected_.get();
    if (!selected || !selected->ActiveInHierarchy()) return;
    const MoveDirection move = direction;  // lambdas capture no structured bindings before clang 16
    Send<MoveHandler>(HandlerObject<MoveHandler>(selected), [&](MoveHandler& h) { h.OnMove(move); });
  }
}

}  // namespace platform
