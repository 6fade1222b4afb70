#pragma once
// UI event handlers. A component takes UI events by deriving from Component and from the
// handler interfaces it wants:
//
//   class Button : public platform::Component, public platform::PointerClickHandler {
//     void OnPointerClick(const platform::PointerEventData& data) override;
//   };
//
// The UI event system sends each event to the hit object or, failing that, to its nearest
// ancestor with a handler for it (every enabled handler component on that object gets it).
// Enter and exit go to every object of the hovered chain that the pointer entered or left.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/object.h"

namespace platform {

class SceneObject;

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down, None };

struct PointerEventData {
  glm::vec2 position{0};       // pixels, origin bottom-left
  glm::vec2 pressPosition{0};  // where the current or last press went down
  // 1 for a single click, 2 for the second of two quick clicks on the same object, and so on.
  int clickCount = 0;
  double clickTime = 0;           // unscaled time of the press
  Ref<SceneObject> pointerPress;  // the object that took the press
  Ref<SceneObject> pointerEnter;  // the topmost raycast target under the pointer
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Pressed and released on the same object.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// A navigation move (arrow keys) sent to the selected object.
class MoveHandler {
 public:
  virtual ~MoveHandler() = default;
  virtual void OnMove(MoveDirection direction) = 0;
};

}  // namespace platform
