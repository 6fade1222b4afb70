#pragma once
// MeshRenderer: draws one of the primitive meshes with its material. SkinnedMeshRenderer is the
// same for characters whose bones move the mesh (bone skinning itself is not modelled).
//
// Primitive sizes in the object's own space, all centred on the origin:
//   Sphere  diameter 1            Box      1 x 1 x 1
//   Cylinder diameter 1, height 2 along y    Capsule  diameter 1, height 2 along y
//   Quad    1 x 1 in the x-y plane, facing -z (toward the default camera)
#include "platform/render/renderer.h"

namespace platform {

enum class MeshKind { Sphere, Cylinder, Box, Quad, Capsule };

// The bounds of a primitive in its own space (see the table above).
Bounds PrimitiveBounds(MeshKind mesh);

class MeshRenderer : public Renderer {
 public:
  MeshKind mesh = MeshKind::Sphere;

  Bounds LocalBounds() const override { return PrimitiveBounds(mesh); }
};

class SkinnedMeshRenderer : public Renderer {
 public:
  MeshKind mesh = MeshKind::Capsule;

  Bounds LocalBounds() const override { return PrimitiveBounds(mesh); }
};

}  // namespace platform
