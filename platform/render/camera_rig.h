#pragma once
// CameraRig: a virtual camera that drives a real Camera each LateUpdate. It sets the camera's
// field of view from its lens and adds the shake of an ImpulseListener on the rig's object.
//   - Rig beside the camera (its own object): the camera takes the rig's world position (plus
//     the shake) and rotation.
//   - Rig on the camera's object: the camera keeps its own pose and shakes about it; once the
//     shake is over the camera is back exactly where it rested.
// The driven camera is `camera` when set, else a Camera on the rig's own object, else the
// world's main camera.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class Camera;

struct LensSettings {
  float fieldOfView = 60;  // vertical, degrees
};

class CameraRig : public Component {
 public:
  LensSettings lens;
  Ref<Camera> camera;

  Camera* DrivenCamera() const;
  // The shake offset applied by the last LateUpdate.
  glm::vec3 AppliedOffset() const { return appliedOffset_; }

  void LateUpdate() override;

 private:
  void ShakeInPlace(Transform& target, glm::vec3 offset);

  glm::vec3 appliedOffset_{0};
  glm::vec3 restPosition_{0};     // local position of the camera at rest
  glm::vec3 writtenPosition_{0};  // local position written last
  glm::vec3 localOffset_{0};      // the offset written last, in the parent's space
  bool wroteLastFrame_ = false;
};

}  // namespace platform
