/*
 * Picks random navigation-mesh points by drawing candidates in a ball and retrying until one snaps
 * to the mesh.
 */
#include "util/nav_mesh_utils.h"

#include "platform/core/facades.h"
#include "platform/physics/navmesh.h"

namespace clackworks {

bool NavMeshUtils::RandomPoint(glm::vec3 center, float range, glm::vec3& result) {
  for (int i = 0; i < kAttempts; ++i) {
    const glm::vec3 candidate = center + platform::Random::InsideUnitSphere() * range;
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(candidate, kSampleDistance, platform::NavMesh::AllAreas, &hit)) {
      result = hit.position;
      return true;
    }
  }
  // The origin can also be a genuine hit, so only the return value tells failure apart.
  result = glm::vec3(0.0f);
  return false;
}

}  // namespace clackworks
