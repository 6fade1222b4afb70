#pragma once
// LitPass: the one lit material model. Base colour (sRGB), a soft wrapped key light and point
// lights, a sky/ground ambient, a Blinn-Phong highlight whose size follows the smoothness and a
// Fresnel sheen, so spheres read as glossy balls; emission adds on top, unlit skips lighting.
// Output is linear HDR (post-processing tone-maps it). Equal meshes draw instanced: one draw
// call per span of instances. The outline program draws the same instances as an inverted hull
// grown by a width in pixels. Small opaque balls draw as one quad each whose fragments solve the
// ball (lit_shaders.h): four vertices in place of a mesh's hundreds; thin cylinders far off draw
// as a strip of four.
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
  // Balls (the sphere mesh's instances: radius half the model's scale) as solved quads, into the
  // bound target, made with `samples` asked for (0: single-sampled). Call without face culling.
  void DrawSpheres(std::span<const LitInstance> instances, int samples, RenderStats& stats);
  // Thin cylinders as strips facing the camera (lit_shaders.h). Call without face culling.
  void DrawRods(std::span<const LitInstance> instances, RenderStats& stats);
  // Instances' surface.z is the outline width in pixels; `color` per instance.
  void BeginOutlines(const SceneView& view);
  void DrawOutlines(GlMesh& mesh, std::span<const LitInstance> instances, RenderStats& stats);

 private:
  static void SetScene(const GlProgram& program, const SceneView& view);
  // Tells the sphere program where the bound target's samples lie (once per sample count).
  void SetSamplePattern(int samples);
  void Upload(GlMesh& mesh, std::span<const LitInstance> instances);
  // One instanced draw call of `mesh` with `program`; false when there is nothing to draw.
  bool DrawInstances(const GlProgram& program, GlMesh& mesh, std::span<const LitInstance> instances,
                     RenderStats& stats);
  // The same, counted as lit instances; returns how many were drawn.
  int DrawLit(const GlProgram& program, GlMesh& mesh, std::span<const LitInstance> instances,
              RenderStats& stats);

  GlProgram lit_;
  GlProgram outline_;
  GlProgram spheres_;
  GlProgram rods_;
  GlMesh quad_;
  GLuint instanceBuffer_ = 0;
  static constexpr int kMaxSamples = 8;
  int sampleOffsetsFor_ = -1;  // the sample count uSampleOffset was set for
};

}  // namespace platform::gl
