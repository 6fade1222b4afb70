#pragma once
// FXExplosion: Explode() pushes every rigid body whose colliders overlap the sphere of `radius`
// around the point `offset` (in this object's local space), on the layers of `layerMask`: one
// explosion force per collider found, each with its own strength drawn from forceRange, falling
// off with distance over `radius`, lifted by `upward`. Then it shakes the camera through the
// ImpulseSource on this object, if there is one. With explodeOnStart it explodes before its
// first frame.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/physics/layers.h"

namespace clackworks {

class FXExplosion : public platform::Component {
 public:
  platform::LayerMask layerMask = platform::LayerMask::Everything();
  bool explodeOnStart = false;
  glm::vec3 offset{0};              // local space
  float radius = 5;                 // world units
  glm::vec2 forceRange{500, 1000};  // least and greatest strength
  float upward = 1;                 // upward modifier of the force

  void Explode();
  // The editor picture: a red wire sphere of `radius` and a small one at the centre, drawn into
  // the world's debug lines for a tool that shows the selected object.
  void DrawGizmosSelected() const;

  void Start() override;
  void Describe(platform::Inspector& inspector) override;

 private:
  glm::vec3 Centre() const;
};

}  // namespace clackworks
