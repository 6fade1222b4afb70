/*
 * Draws spans of instances with four shader programs that share one instance buffer. A draw
 * refills that buffer, wires it to the mesh's vertex array and issues a single instanced call, so
 * its contents last only until the next upload. Camera and light values stay in the programs as
 * uniforms, which is why Begin comes before lit, sphere and rod draws, and BeginOutlines before
 * outline draws.
 */
#include "platform/render/opengl/lit_pass.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/render/opengl/lit_shaders.h"

namespace platform::gl {

namespace {

// Two triangles over the corners (-1, -1) .. (1, 1).
MeshData UnitQuad() {
  MeshData quad;
  quad.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  quad.normals.assign(4, {0, 0, -1});
  quad.indices = {0, 1, 2, 0, 2, 3};
  return quad;
}

}  // namespace

LitPass::LitPass()
    : lit_("lit", LitVertexSource().c_str(), LitFragmentSource().c_str()),
      outline_("outline", OutlineVertexSource().c_str(), OutlineFragmentSource().c_str()),
      spheres_("spheres", SphereVertexSource().c_str(), SphereFragmentSource().c_str()),
      rods_("rods", RodVertexSource().c_str(), RodFragmentSource().c_str()) {
  glGenBuffers(1, &instanceBuffer_);
  quad_.Upload(UnitQuad());
}

LitPass::~LitPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void LitPass::Begin(const SceneView& view) {
  SetScene(spheres_, view);
  SetScene(rods_, view);
  SetScene(lit_, view);  // and leaves the lit program in use
}

void LitPass::SetScene(const GlProgram& program, const SceneView& view) {
  program.Use();
  program.Set("uViewProjection", view.viewProjection);
  program.Set("uCamera", view.cameraPosition);
  program.Set("uAmbientSky", view.ambientSky);
  program.Set("uAmbientGround", view.ambientGround);
  // The shader declares its light arrays with 8 entries, so kMaxLights must not exceed that;
  // lights past the cap are dropped.
  const int count = std::min(static_cast<int>(view.lights.size()), SceneView::kMaxLights);
  program.Set("uLightCount", count);
  for (int i = 0; i < count; ++i) {
    const SceneLight& light = view.lights[static_cast<std::size_t>(i)];
    char name[32];
    std::snprintf(name, sizeof name, "uLightVector[%d]", i);
    // The fourth components carry data too: the shader takes w below 0.5 as directional, and fades
    // a point light by its range, so range 10 at distance 5 gives (1 - 0.5) squared, 0.25.
    program.Set(name, glm::vec4(light.vector, light.directional ? 0.0f : 1.0f));
    std::snprintf(name, sizeof name, "uLightColor[%d]", i);
    program.Set(name, glm::vec4(light.color, light.range));
  }
}

void LitPass::Upload(GlMesh& mesh, std::span<const LitInstance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
               GL_STREAM_DRAW);
  mesh.AttachInstances(instanceBuffer_);
}

bool LitPass::DrawInstances(const GlProgram& program, GlMesh& mesh, std::span<const LitInstance> instances,
                            RenderStats& stats) {
  // Returning before the upload keeps skipped draws out of the statistics as well.
  if (instances.empty() || mesh.Empty() || !program.Valid()) return false;
  program.Use();
  Upload(mesh, instances);
  mesh.DrawInstanced(static_cast<int>(instances.size()));
  ++stats.drawCalls;
  return true;
}

int LitPass::DrawLit(const GlProgram& program, GlMesh& mesh, std::span<const LitInstance> instances,
                     RenderStats& stats) {
  if (!DrawInstances(program, mesh, instances, stats)) return 0;
  ++stats.litBatches;
  stats.litInstances += static_cast<int>(instances.size());
  return static_cast<int>(instances.size());
}

void LitPass::Draw(GlMesh& mesh, std::span<const LitInstance> instances, RenderStats& stats) {
  DrawLit(lit_, mesh, instances, stats);
}

void LitPass::SetSamplePattern(int samples) {
  // The key is the count asked for, not the one held; it starts at -1, so even a first call with 0
  // goes through.
  if (samples == sampleOffsetsFor_) return;
  sampleOffsetsFor_ = samples;
#if !CLACKWORKS_GLES  // OpenGL ES 3.0 has no sample positions: there the edge is the pixel's centre
  // The target may hold more samples than were asked for (a driver rounds up to the counts it
  // has): its own count and pattern, as offsets from the pixel's centre.
  GLint held = 0;
  // Reads the bound framebuffer, so the scene target must be bound by now.
  glGetIntegerv(GL_SAMPLES, &held);
  const int count = std::min(static_cast<int>(held), kMaxSamples);
  spheres_.Set("uSamples", count);
  for (int i = 0; i < count; ++i) {
    // Positions run from 0 to 1 across the pixel: (0.375, 0.125) becomes the offset (-0.125,
    // -0.375).
    std::array<GLfloat, 2> position{0.5f, 0.5f};
    glGetMultisamplefv(GL_SAMPLE_POSITION, static_cast<GLuint>(i), position.data());
    char name[32];
    std::snprintf(name, sizeof name, "uSampleOffset[%d]", i);
    spheres_.Set(name, glm::vec2(position[0], position[1]) - 0.5f);
  }
#endif
}

void LitPass::DrawSpheres(std::span<const LitInstance> instances, int samples, RenderStats& stats) {
  if (instances.empty() || !spheres_.Valid()) return;
  // SetSamplePattern writes uniforms, which go to the program in use, so this cannot wait for
  // DrawInstances.
  spheres_.Use();
  SetSamplePattern(samples);
  stats.solvedSpheres += DrawLit(spheres_, quad_, instances, stats);
}

void LitPass::DrawRods(std::span<const LitInstance> instances, RenderStats& stats) {
  stats.solvedRods += DrawLit(rods_, quad_, instances, stats);
}

void LitPass::BeginOutlines(const SceneView& view) {
  outline_.Use();
  outline_.Set("uViewProjection", view.viewProjection);
  // Turns pixels into clip units: a width of 3 in a 1920 wide viewport shifts by 3 * 2 / 1920 =
  // 0.003125, which is 3 pixels.
  outline_.Set("uViewport", glm::vec2(view.viewport));
}

void LitPass::DrawOutlines(GlMesh& mesh, std::span<const LitInstance> instances, RenderStats& stats) {
  // Bypasses DrawLit, so outlines add to the draw calls but not to the lit counts.
  DrawInstances(outline_, mesh, instances, stats);
}

}  // namespace platform::gl
