/*
 * Gives each primitive's local bounds as a centre and half extents, so a cylinder of height 2 has
 * 1 in y.
 */
#include "platform/render/mesh_renderer.h"

namespace platform {

Bounds PrimitiveBounds(MeshKind mesh) {
  switch (mesh) {
    case MeshKind::Sphere:
    case MeshKind::Box:
      return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    case MeshKind::Cylinder:
    case MeshKind::Capsule:
      return {{0, 0, 0}, {0.5f, 1, 0.5f}};
    case MeshKind::Quad:
      return {{0, 0, 0}, {0.5f, 0.5f, 0}};
  }
  return {};
}

}  // namespace platform
