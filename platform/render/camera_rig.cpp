#include "platform/render/camera_rig.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/impulse.h"

namespace platform {

Camera* CameraRig::DrivenCamera() const {
  if (Camera* set = camera.get()) return set;
  if (Camera* own = GetComponent<Camera>()) return own;
  return Camera::Main(world());
}

void CameraRig::LateUpdate() {
  Camera* target = DrivenCamera();
  if (!target) return;
  target->fieldOfView = lens.fieldOfView;

  const ImpulseListener* listener = GetComponent<ImpulseListener>();
  const glm::vec3 offset = listener && listener->IsActiveAndEnabled() ? listener->Offset() : glm::vec3(0);
  Transform& pose = target->transform();
  if (&pose == &transform()) {
    ShakeInPlace(pose, offset);
  } else {
    pose.SetPosition(transform().Position() + offset);
    pose.SetRotation(transform().Rotation());
  }
  appliedOffset_ = offset;
}

void CameraRig::ShakeInPlace(Transform& target, glm::vec3 offset) {
  // Works on the local position so that the rest pose is restored bit for bit. The rest is where
  // the camera stands without our offset; if something else moved the camera since our last
  // write, that new place (less our offset) is the rest.
  const glm::vec3 now = target.LocalPosition();
  if (!wroteLastFrame_) restPosition_ = now;
  else if (now != writtenPosition_) restPosition_ = now - localOffset_;
  if (offset == glm::vec3(0) && !wroteLastFrame_) return;  // at rest: leave the camera alone

  const Transform* parent = target.Parent();
  localOffset_ = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(offset, 0)) : offset;
  writtenPosition_ = restPosition_ + localOffset_;
  target.SetLocalPosition(writtenPosition_);
  wroteLastFrame_ = offset != glm::vec3(0);
}

}  // namespace platform
