#pragma once
// RectTransform: the transform of a UI element. Its rectangle is laid out in the parent's
// rectangle by
//   anchors           two points given as fractions of the parent's rectangle;
//   pivot             the point of its own rectangle (as fractions) that its position refers to;
//   anchored position the pivot's offset from the anchor reference point;
//   size delta        its size beyond the span of the anchors (its size when the anchors meet).
// Create one with world.CreateWith<RectTransform>(name, parent). A new rectangle is 100 x 100,
// anchored and pivoted at its parent's centre.
//
// The anchored values are the truth and the transform's local x and y follow them. A move made
// through the plain Transform API (SetLocalPosition, SetPosition, SetParent) is noticed at the
// next read and taken back into the anchored position, so both views stay consistent. Under a
// screen-overlay canvas, world space is the screen in pixels with the origin at the bottom-left.
#include <array>

#include <glm/glm.hpp>

#include "platform/canvas/rect.h"
#include "platform/core/transform.h"

namespace platform {

class RectTransform : public Transform {
 public:
  RectTransform() = default;
  // A copy keeps the anchored values and lays itself out again under its new parent.
  RectTransform(const RectTransform& other);

  glm::vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 anchor);
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 sizeDelta);
  // The rectangle's size; setting it keeps the anchors and changes the size delta.
  glm::vec2 Size() const;
  void SetSize(glm::vec2 size);

  // The rectangle in local units, relative to the pivot.
  platform::Rect Rect() const;
  // Corners in local units and in world space, in the order bottom-left, top-left, top-right,
  // bottom-right. Under an overlay canvas the world corners are screen pixels.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The bounding rectangle in screen pixels (the world x and y of the corners).
  platform::Rect ScreenRect() const;
  // The bounding rectangle in units of the root canvas, relative to the canvas centre; without
  // a canvas above it, the same as ScreenRect.
  platform::Rect CanvasRect() const;

  // Moves the rectangle (through its anchored position) so that its pivot stands at this point
  // of the parent's local space; layout groups place their children with it.
  void SetPivotPositionInParent(glm::vec2 point);
  // Lays out this rectangle and every rectangle below it now.
  void ForceUpdateRectTransforms();

  void Awake() override;

 private:
  // Takes a move made through the Transform API back into the anchored position.
  void Absorb() const;
  // Writes the local x and y from the anchored values.
  void WriteLocal() const;
  // Lays out the rectangle transforms above this one and then this one.
  void SyncChain() const;
  void SyncChildren() const;
  // Where the anchored values put the pivot in the parent's local space.
  glm::vec2 LayoutPosition() const;
  template <class Change> void ChangeShape(Change&& change);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  // What the last layout wrote, to notice moves made through the Transform API.
  mutable bool laidOut_ = false;
  mutable glm::vec2 writtenLocal_{0.0f};
  mutable const Transform* laidOutParent_ = nullptr;
};

// The rectangle transform of an object, or nullptr when its transform is a plain one.
RectTransform* RectTransformOf(const SceneObject& object);

// A screen point (pixels, origin bottom-left) as a point in the rectangle's local space,
// relative to its pivot. False, with `localPoint` untouched, when the rectangle is seen edge-on.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        glm::vec2& localPoint);
// Whether the screen point falls inside the rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);

}  // namespace platform
