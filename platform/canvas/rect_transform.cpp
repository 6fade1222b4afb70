/*
 * Turns anchors, pivot, size delta and anchored position into the local position of a Transform,
 * and back. WriteLocal stores the computed position and remembers it with the parent; Absorb later
 * compares against that record and folds a move made through the Transform API into the anchored
 * position. Absorb therefore has to run before WriteLocal, or such a move is overwritten. Shape
 * changes also update the rectangles below, while world-space queries first bring the chain of
 * parent rectangles up to date.
 */
#include "platform/canvas/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "platform/canvas/canvas.h"
#include "platform/core/scene_object.h"

namespace platform {
namespace {

// The transform as a rectangle transform, or nullptr. Every layout asks this of each parent up
// the chain, and nearly every transform is one of the two engine classes: those are told at once
// by their type's record; anything else (or another copy of a record) asks the type table.
RectTransform* AsRect(Transform* transform) {
  if (!transform) return nullptr;
  const std::type_info& type = typeid(*transform);
  if (&type == &typeid(RectTransform)) return static_cast<RectTransform*>(transform);
  if (&type == &typeid(Transform)) return nullptr;
  return ComponentAs<RectTransform>(transform);
}

platform::Rect ParentRect(const Transform& self) {
  // Rect() asks for its own parent's size in turn, so this climbs the chain; sizes are computed on
  // demand and only positions are written.
  if (const auto* parent = AsRect(self.Parent())) return parent->Rect();
  return {};  // a plain parent: a point at its origin
}

platform::Rect Bounds(const std::array<glm::vec3, 4>& corners) {
  glm::vec2 min(std::numeric_limits<float>::max());
  glm::vec2 max(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : corners) {
    min = glm::min(min, glm::vec2(corner));
    max = glm::max(max, glm::vec2(corner));
  }
  return platform::Rect::FromMinMax(min, max);
}

}  // namespace

// Reading the source through AnchoredPosition() takes in a move it has not absorbed yet. The
// layout record is not copied, so the copy does not pass for already laid out.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.AnchoredPosition()) {}

void RectTransform::Awake() {
  if (!laidOut_) WriteLocal();
}

// ---- Layout bookkeeping

glm::vec2 RectTransform::LayoutPosition() const {
  // Example: a 1000 x 500 parent with a centred pivot spans (-500, -250) to (500, 250). Anchors
  // (0, 1) and (1, 1), pivot (0.5, 1) and anchored position (0, -20) give (0, 250) + (0, -20) =
  // (0, 230).
  const platform::Rect parent = ParentRect(*this);
  const glm::vec2 anchorLow = parent.position + parent.size * anchorMin_;
  const glm::vec2 anchorHigh = parent.position + parent.size * anchorMax_;
  return anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
}

void RectTransform::Absorb() const {
  // Before the first WriteLocal there is no record to compare with, so the authored anchored
  // position stands.
  if (!laidOut_) return;
  const glm::vec2 local(LocalPosition());
  // A parent that only changed size does not count as a move: the local position still equals the
  // record, and the next WriteLocal places the rectangle anew.
  if (Parent() == laidOutParent_ && local == writtenLocal_) return;
  // Moved or re-parented through the Transform API: keep where it now stands.
  anchoredPosition_ += local - LayoutPosition();
  writtenLocal_ = local;
  laidOutParent_ = Parent();
}

void RectTransform::WriteLocal() const {
  const glm::vec2 target = LayoutPosition();
  const glm::vec3 local = LocalPosition();
  // Layout sets only x and y; z stays as it was.
  if (glm::vec2(local) != target) const_cast<RectTransform*>(this)->SetLocalPosition({target, local.z});
  writtenLocal_ = target;
  laidOutParent_ = Parent();
  laidOut_ = true;
}

void RectTransform::SyncChain() const {
  if (const auto* parent = AsRect(Parent())) parent->SyncChain();
  Absorb();
  WriteLocal();
}

void RectTransform::SyncChildren() const {
  // The descent ends at a plain child: rectangles below it see a parent of size zero, so this
  // rectangle's shape cannot affect their layout.
  for (Transform* child : Children()) {
    if (const auto* rect = AsRect(child)) {
      rect->Absorb();
      rect->WriteLocal();
      rect->SyncChildren();
    }
  }
}

void RectTransform::ForceUpdateRectTransforms() {
  SyncChain();
  SyncChildren();
}

// Every change of the rectangle's shape moves it and may resize the rectangles below it.
template <class Change> void RectTransform::ChangeShape(Change&& change) {
  // An outside move must be measured against the old shape, so it is absorbed before the change.
  Absorb();
  change();
  WriteLocal();
  SyncChildren();
}

// ---- Properties

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  ChangeShape([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  ChangeShape([&] { anchorMax_ = anchor; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  ChangeShape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(glm::vec2 pivot) {
  ChangeShape([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
  ChangeShape([&] { sizeDelta_ = sizeDelta; });
}

glm::vec2 RectTransform::AnchoredPosition() const {
  Absorb();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  // No Absorb, since the old value is replaced anyway, and no SyncChildren, since the children
  // depend on this rectangle's size and pivot, not on its position.
  anchoredPosition_ = position;
  WriteLocal();
}

void RectTransform::SetPivotPositionInParent(glm::vec2 point) {
  Absorb();
  // LayoutPosition includes the anchored position, so this solves for the offset: laid out at 100
  // with offset 20, a target of 70 gives 20 + 70 - 100 = -10.
  SetAnchoredPosition(anchoredPosition_ + point - LayoutPosition());
}

glm::vec2 RectTransform::Size() const {
  // Anchors 0 and 1 in a parent 1000 wide with a size delta of -40 give 960; with equal anchors
  // the size delta is the size.
  return ParentRect(*this).size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(glm::vec2 size) {
  // The inverse of Size() for the parent's present size: 300 wide over a span of 500 stores -200.
  // If the anchors differ, a later resize of the parent changes the size again.
  const glm::vec2 span = ParentRect(*this).size * (anchorMax_ - anchorMin_);
  SetSizeDelta(size - span);
}

// ---- Geometry

platform::Rect RectTransform::Rect() const {
  const glm::vec2 size = Size();
  // The pivot is the local origin: size 200 x 100 with pivot (0.5, 0) starts at (-100, 0).
  return {-pivot_ * size, size};
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const platform::Rect r = Rect();
  const glm::vec2 min = r.Min(), max = r.Max();
  return {glm::vec3(min.x, min.y, 0), glm::vec3(min.x, max.y, 0), glm::vec3(max.x, max.y, 0),
          glm::vec3(max.x, min.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  std::array<glm::vec3, 4> corners = GetLocalCorners();
  const glm::mat4 toWorld = LocalToWorld();
  for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1));
  return corners;
}

platform::Rect RectTransform::ScreenRect() const { return Bounds(GetWorldCorners()); }

platform::Rect RectTransform::CanvasRect() const {
  std::array<glm::vec3, 4> corners = GetWorldCorners();
  const Canvas* canvas = RootCanvasOf(sceneObject());
  if (!canvas) return Bounds(corners);
  const Transform& root = canvas->transform();
  // Going through the canvas's local space undoes its scale and position, which turns pixels into
  // canvas units.
  for (glm::vec3& corner : corners) corner = root.InverseTransformPoint(corner);
  return Bounds(corners);
}

RectTransform* RectTransformOf(const SceneObject& object) { return AsRect(&object.transform()); }

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        glm::vec2& localPoint) {
  rect.GetWorldCorners();  // lays the chain out
  // A ray into the screen through the point, met with the rectangle's plane (local z = 0).
  const glm::mat4 toLocal = rect.WorldToLocal();
  const glm::vec3 origin(toLocal * glm::vec4(screenPoint, 0, 1));
  const glm::vec3 direction(toLocal * glm::vec4(0, 0, 1, 0));
  // The rectangle is seen edge-on, so the ray has no usable meeting point; `localPoint` is left
  // untouched.
  if (std::abs(direction.z) < 1e-6f) return false;
  const float t = -origin.z / direction.z;
  localPoint = glm::vec2(origin + direction * t);
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.Rect().Contains(local);
}

}  // namespace platform
