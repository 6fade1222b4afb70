#pragma once
// The primitive meshes, built in code at the sizes mesh_renderer.h gives (sphere diameter 1,
// box 1 x 1 x 1, cylinder and capsule diameter 1 and height 2 along y, quad 1 x 1 facing -z).
// Front faces wind clockwise seen from outside, as every mesh of the engine does. The round
// ones come at each level of detail (mesh_detail.h); box and quad ignore the level.
#include "platform/render/mesh_data.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/opengl/mesh_detail.h"

namespace platform::gl {

MeshData BuildPrimitiveMesh(MeshKind kind, int detail = 0);

// Appends the triangle (a, b, c), turned so that it winds clockwise seen from the side its
// vertex normals point to.
void AddOutwardTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

}  // namespace platform::gl
