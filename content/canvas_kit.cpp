/*
 * Makes screen elements in one call each. The two rectangle functions create a new object whose
 * own transform is the RectTransform; the three graphic functions add a component to an object
 * that already exists. A caller therefore makes the rectangle first and hands its sceneObject() to
 * a graphic function.
 */
#include "content/canvas_kit.h"

#include "platform/core/world.h"

namespace clackworks::content {

platform::RectTransform* UiRect(platform::World& world, std::string name, platform::Transform* parent,
                                glm::vec2 anchorPoint, glm::vec2 position, glm::vec2 size) {
  platform::SceneObject* object = world.CreateWith<platform::RectTransform>(std::move(name), parent);
  // The cast relies on CreateWith having made the object with a RectTransform as its transform.
  auto* rect = static_cast<platform::RectTransform*>(&object->transform());
  rect->SetAnchors(anchorPoint, anchorPoint);
  // Pivot and anchor share one point, so the position is the gap between matching points: with
  // kBottom and {0, 250} the bottom edge sits 250 above the parent's bottom edge.
  rect->SetPivot(anchorPoint);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

platform::RectTransform* UiStretch(platform::World& world, std::string name, platform::Transform* parent,
                                   float inset) {
  platform::SceneObject* object = world.CreateWith<platform::RectTransform>(std::move(name), parent);
  auto* rect = static_cast<platform::RectTransform*>(&object->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetAnchoredPosition({0, 0});
  // With the anchors at opposite corners the size is relative to the parent's: an inset of 10
  // gives -20 on each axis, 10 for each side.
  rect->SetSizeDelta(glm::vec2(-2 * inset));
  return rect;
}

platform::TextLabel* UiText(platform::SceneObject& object, std::string text, float size, glm::vec4 color,
                            platform::Alignment alignment) {
  return object.AddComponent<platform::TextLabel>([&](platform::TextLabel& label) {
    label.SetText(std::move(text));
    label.fontSize = size;
    label.SetColor(color);
    label.alignment = alignment;
    label.raycastTarget = false;
  });
}

platform::ProceduralImage* UiShape(platform::SceneObject& object, glm::vec4 color, float radius,
                                   platform::ProceduralShape shape, bool hit) {
  return object.AddComponent<platform::ProceduralImage>([&](platform::ProceduralImage& image) {
    image.shape = shape;
    image.radius = radius;
    image.SetColor(color);
    image.raycastTarget = hit;
  });
}

platform::Image* UiImage(platform::SceneObject& object, platform::SpriteRef sprite, glm::vec4 color,
                         bool hit) {
  return object.AddComponent<platform::Image>([&](platform::Image& image) {
    image.sprite = std::move(sprite);
    image.SetColor(color);
    image.raycastTarget = hit;
  });
}

}  // namespace clackworks::content
