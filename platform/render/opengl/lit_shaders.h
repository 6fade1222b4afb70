#pragma once
// The GLSL of the lit passes (lit_pass.h). The lit mesh program and the sphere program share one
// shading function, so a ball looks the same drawn either way:
//   lit       meshes: per-vertex normals, interpolated
//   outline   the inverted hull of a mesh, grown by a width in pixels
//   sphere    a camera-facing quad whose fragments solve the ball they stand for: the exact
//             outline (per sample where the context can write sample masks), the normal and
//             the depth of the point hit, then the lit shading
//   rod       a thin cylinder as a camera-facing strip along its axis, its normal turning
//             across the strip as around the cylinder
#include <string>

namespace platform::gl {

std::string LitVertexSource();
std::string LitFragmentSource();
std::string OutlineVertexSource();
std::string OutlineFragmentSource();
std::string SphereVertexSource();
std::string SphereFragmentSource();
std::string RodVertexSource();
std::string RodFragmentSource();

}  // namespace platform::gl
