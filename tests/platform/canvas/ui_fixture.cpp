/*
 * Sets up a world with a screen canvas and builds UI objects whose transform is a RectTransform;
 * its input helpers step frames and then dispatch UI events.
 */
#include "tests/platform/canvas/ui_fixture.h"

#include "platform/core/facades.h"
#include "platform/input/input_state.h"

namespace ui_test {

UiWorld::UiWorld(glm::ivec2 screen) {
  // Set before the canvas is made, so that its scale can come from this size.
  platform::Screen::SetSize(screen.x, screen.y);
  canvas = MakeCanvas("Canvas");
}

platform::Canvas* UiWorld::MakeCanvas(std::string name, int sortOrder) {
  platform::SceneObject* object = CreateWith<platform::RectTransform>(std::move(name));
  return object->AddComponent<platform::Canvas>([&](platform::Canvas& c) { c.sortOrder = sortOrder; });
}

platform::RectTransform& UiWorld::Rect(std::string name, platform::Transform* parent, glm::vec2 position,
                                       glm::vec2 size, glm::vec2 anchor) {
  platform::SceneObject* object = CreateWith<platform::RectTransform>(std::move(name), parent);
  auto& rect = static_cast<platform::RectTransform&>(object->transform());
  // Equal anchors make the size delta the full size.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

void UiWorld::UiKey(platform::Key key) {
  // Both are queued before one step, so press and release reach the same frame.
  Pointer().PushKeyPress(key);
  Pointer().PushKeyRelease(key);
  Step(kFrame);
  Dispatch();
}

void UiWorld::UiFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Step(kFrame);
    Dispatch();
  }
}

}  // namespace ui_test
