/*
 * Keeps a graphic's entry in the world's RaycastTargets in step with its state. OnEnable,
 * OnDisable and a changed raycastTarget flag each record their change first and then call
 * UpdateTargetListing, which compares the wanted state with the present one.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/raycast_targets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"

namespace platform {

Graphic::TargetFlag& Graphic::TargetFlag::operator=(bool on) {
  if (on_ == on) return *this;
  on_ = on;
  graphic_->UpdateTargetListing();
  return *this;
}

// A copy is a graphic of its own: it shares the authored values, not the listing.
Graphic::Graphic(const Graphic& other)
    : Component(other), raycastTarget(*this, other.raycastTarget), color_(other.color_) {}

RectTransform* Graphic::rectTransform() const { return RectTransformOf(sceneObject()); }

Canvas* Graphic::canvas() const { return RootCanvasOf(sceneObject()); }

float Graphic::EffectiveAlpha() const { return color_.a * GroupAlpha(sceneObject()); }

void Graphic::OnEnable() {
  enabledNow_ = true;
  UpdateTargetListing();
}

void Graphic::OnDisable() {
  enabledNow_ = false;
  UpdateTargetListing();
}

void Graphic::UpdateTargetListing() {
  const bool listed = targetIndex_ != kNotListed;
  const bool wanted = enabledNow_ && raycastTarget;
  // Acting only on a difference keeps one entry per graphic: a second Add would list it twice, and
  // a Remove while unlisted would use kNotListed as an index.
  if (listed == wanted) return;
  if (wanted) world().Get<RaycastTargets>().Add(*this);
  else world().Get<RaycastTargets>().Remove(*this);
}

}  // namespace platform
