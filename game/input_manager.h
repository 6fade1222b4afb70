#pragma once
// InputManager: a full-screen interface element that relays the pointer to the event bus:
// INPUT_POINTER_DOWN and INPUT_POINTER_UP on press and release, and, every frame while the
// pointer is down, INPUT_POINTER_MOVE with the frame's movement divided by
// (screen width + screen height) in its data slot.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/input/ui_events.h"

namespace clackworks {

class InputManager : public platform::Component,
                     public platform::PointerDownHandler,
                     public platform::PointerUpHandler {
 public:
  bool isPointerDown = false;
  glm::vec3 prevMousePos{0};  // screen pixels, previous frame
  glm::vec2 mouseMoveDir{0};  // screen pixels, this frame

  void OnPointerDown(const platform::PointerEventData& data) override;
  void OnPointerUp(const platform::PointerEventData& data) override;
  void Update() override;
};

}  // namespace clackworks
