/*
 * Pushes nearby rigid bodies away from a point and then fires the object's impulse source, from
 * Start or whenever Explode is called. The blast and the editor drawing both take their middle
 * from Centre, so the sphere shown is the one that is queried.
 */
#include "fx/fx_explosion.h"

#include "platform/core/debug_draw.h"
#include "platform/core/inspector.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/impulse.h"
#include "util/vector_utils.h"

namespace clackworks {

// The offset follows the object's transform, while radius is used as it stands, in world units.
glm::vec3 FXExplosion::Centre() const { return transform().TransformPoint(offset); }

void FXExplosion::Explode() {
  const glm::vec3 centre = Centre();
  // A body with several colliders in the sphere is pushed once for each of them.
  for (platform::Collider* collider : platform::Physics::OverlapSphere(centre, radius, layerMask)) {
    platform::Rigidbody* body = collider->attachedRigidbody();
    // A collider with no body attached, such as fixed scenery, has nothing to push.
    if (!body) continue;
    body->AddExplosionForce(VectorUtils::Random(forceRange), centre, radius, upward,
                            platform::ForceMode::Force);
  }
  if (auto* impulse = GetComponent<platform::ImpulseSource>()) impulse->GenerateImpulse();
}

void FXExplosion::Start() {
  if (explodeOnStart) Explode();
}

void FXExplosion::DrawGizmosSelected() const {
  auto& draw = world().Get<platform::DebugDraw>();
  // Colour and matrix are state of the world's shared DebugDraw, so they are saved here and put
  // back at the end; otherwise later drawing would inherit the red and the identity matrix.
  const glm::vec4 previousColor = draw.Color();
  const glm::mat4 previousMatrix = draw.Matrix();
  draw.SetColor({1, 0, 0, 1});
  // Centre is already a world position; another matrix would transform it a second time.
  draw.SetMatrix(glm::mat4(1));
  draw.WireSphere(Centre(), radius);
  draw.WireSphere(Centre(), 0.02f);
  draw.SetMatrix(previousMatrix);
  draw.SetColor(previousColor);
}

void FXExplosion::Describe(platform::Inspector& inspector) {
  inspector.Field("layerMask", layerMask.value);
  inspector.Field("explodeOnStart", explodeOnStart);
  inspector.Field("offset", offset);
  inspector.Field("radius", radius);
  inspector.Field("forceRange", forceRange);
  inspector.Field("upward", upward);
  inspector.Button("Explode", [this] { Explode(); });
}

}  // namespace clackworks
