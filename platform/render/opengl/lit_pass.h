#pragma once
// LitPass: the one lit material model. Base colour (sRGB), a soft wrapped key light and point
// lights, a sky/ground ambient, a Blinn-Phong highlight whose size follows the smoothness and a
// Fresnel sheen, so spheres read as glossy balls; emission adds on top, unlit skips lighting.
// Output is linear HDR (post-processing tone-maps it). Equal meshes draw instanced: one draw
// call per span of instances. The outline program draws the same instances as an inverted hull
// grown by a width in pixels.
#include <span>

#include "platform/render/opengl/gl_api.h"

#include "platform/render/opengl/gl_mesh.h"
#include "platform/render/opengl/gl_program.h"
#include "platform/render/opengl/lit_instance.h"
#include "platform/render/opengl/render_stats.h"
#include "platform/render/opengl/scene_view.h"

namespace platform::gl {

class LitPass {
 public:
  LitPass();
  ~LitPass();
  LitPass(const LitPass&) = delete;
  LitPass& operator=(const LitPass&) = delete;

  // Sets the camera and the lights for the draws that follow.
  void Begin(const SceneView& view);
  void Draw(GlMesh& mesh, std::span<const LitInstance> instances, RenderStats& stats);
  // Instances' surface.z is the outline width in pixels; `color` per instance.
  void BeginOutlines(const SceneView& view);
  void DrawOutlines(GlMesh& mesh, std::span<const LitInstance> instances, RenderStats& stats);

 private:
  void Upload(GlMesh& mesh, std::span<const LitInstance> instances);

  GlProgram lit_;
  GlProgram outline_;
  GLuint instanceBuffer_ = 0;
};

}  // namespace platform::gl
