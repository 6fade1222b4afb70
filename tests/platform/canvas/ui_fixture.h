#pragma once
// A headless world with a screen canvas, helpers to build UI rectangles, and pointer helpers
// that also deliver the frame's UI events (Dispatch does nothing when the frame already did).
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/ui_event_system.h"
#include "tests/support/headless_world.h"

namespace ui_test {

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

inline void ExpectRect(platform::Rect actual, glm::vec2 position, glm::vec2 size) {
  ExpectNear(actual.position, position);
  ExpectNear(actual.size, size);
}

class UiWorld : public testing_support::HeadlessWorld {
 public:
  explicit UiWorld(glm::ivec2 screen = {1080, 1920});

  platform::Canvas* MakeCanvas(std::string name, int sortOrder = 0);

  // A rectangle with anchors and pivot at `anchor`, placed and sized in canvas units.
  platform::RectTransform& Rect(std::string name, platform::Transform* parent, glm::vec2 position,
                                glm::vec2 size, glm::vec2 anchor = glm::vec2(0.5f));
  platform::RectTransform& Rect(std::string name, glm::vec2 position, glm::vec2 size) {
    return Rect(std::move(name), &canvas->transform(), position, size);
  }

  // Screen pixels of a canvas point (relative to the canvas centre).
  glm::vec2 At(glm::vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

  platform::UiEventSystem& Ui() { return Get<platform::UiEventSystem>(); }
  void Dispatch() { Ui().Dispatch(*this, Pointer()); }
  void UiPress(glm::vec2 screen) {
    Press(screen);
    Dispatch();
  }
  void UiRelease(glm::vec2 screen) {
    Release(screen);
    Dispatch();
  }
  void UiMove(glm::vec2 screen) {
    MoveTo(screen);
    Dispatch();
  }
  void UiTap(glm::vec2 screen) {
    UiPress(screen);
    UiRelease(screen);
  }
  void UiKey(platform::Key key);
  void UiFrames(int count);

  platform::Canvas* canvas = nullptr;
};

}  // namespace ui_test
