#include "platform/render/opengl/gl_renderer.h"

#include <cstdio>
#include <deque>
#include <string>

#include "platform/core/debug_draw.h"
#include "platform/core/log.h"
#include "platform/render/opengl/canvas_pass.h"
#include "platform/render/opengl/debug_lines_pass.h"
#include "platform/render/opengl/gl_mesh.h"
#include "platform/render/opengl/lit_pass.h"
#include "platform/render/opengl/mesh_batches.h"
#include "platform/render/opengl/post_process.h"
#include "platform/render/opengl/primitive_meshes.h"
#include "platform/render/opengl/quad_batch.h"
#include "platform/render/opengl/quality_settings.h"
#include "platform/render/opengl/scene_view.h"
#include "platform/render/opengl/text_drawer.h"
#include "platform/render/opengl/texture_cache.h"
#include "platform/render/opengl/world_quads.h"
#include "platform/render/tube_renderer.h"

namespace platform {
namespace gl {

// Everything the renderer keeps on the GPU between frames.
class Passes {
 public:
  Passes() {
    for (int kind = 0; kind < kMeshKindCount; ++kind)
      for (int detail = 0; detail < kDetailLevelCount; ++detail)
        if (detail == 0 || HasDetailLevels(static_cast<MeshKind>(kind)))
          primitives[Slot(kind, detail)].Upload(BuildPrimitiveMesh(static_cast<MeshKind>(kind), detail));
  }
  GlMesh& Primitive(const MeshBatch& batch) {
    const int kind = static_cast<int>(batch.mesh);
    return primitives[Slot(kind, HasDetailLevels(batch.mesh) ? batch.detail : 0)];
  }
  static std::size_t Slot(int kind, int detail) {
    return static_cast<std::size_t>(kind * kDetailLevelCount + detail);
  }

  // Tubes change shape from frame to frame: each visible tube gets a mesh of the pool, filled
  // again when the tube's mesh has changed since.
  void DrawTubes(const World& world, RenderStats& stats) {
    std::size_t used = 0;
    world.ForEachObjectOfType<TubeRenderer>([&](const TubeRenderer& shown) {
      const TubeRenderer* tube = &shown;
      if (!tube->IsVisible()) return;
      const MeshData& mesh = tube->Mesh();
      if (mesh.Empty()) return;
      if (used == tubes.size()) tubes.emplace_back();
      // A mesh version is never shared, so the same one means the same mesh: no upload.
      TubeSlot& slot = tubes[used++];
      if (const std::uint64_t version = tube->MeshVersion(); slot.version != version) {
        slot.mesh.Upload(mesh, true);
        slot.version = version;
      }
      const LitInstance instance = InstanceFor(*tube, tube->transform().LocalToWorld());
      lit.Draw(slot.mesh, std::span<const LitInstance>(&instance, 1), stats);
    });
  }

  std::array<GlMesh, static_cast<std::size_t>(kMeshKindCount* kDetailLevelCount)> primitives;
  // Kept from frame to frame, with their storage: the frame's view (its lights) and the
  // volumes the post profile is found from.
  SceneView view;
  std::vector<const PostProcessVolume*> postVolumes;
  struct TubeSlot {
    GlMesh mesh;
    std::uint64_t version = 0;  // of the tube mesh it holds
  };
  std::deque<TubeSlot> tubes;
  LitPass lit;
  PostProcess post;
  MeshBatches batches;
  QuadBatch quads;
  TextDrawer text;
  SpriteTextures sprites;
  WorldQuads worldQuads{quads, text, sprites};
  CanvasPass canvas{quads, text, sprites};
  DebugLinesPass debugLines;
};

}  // namespace gl

GlRenderer::GlRenderer() : passes_(std::make_unique<gl::Passes>()) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(World& world) {
  stats_ = {};
  gl::Passes& p = *passes_;
  const ApplicationState& app = world.App();
  const glm::ivec2 size{std::max(app.screenWidth, 1), std::max(app.screenHeight, 1)};
  gl::MakeSceneView(world, size, p.view);
  const gl::SceneView& view = p.view;
  p.text.BeginFrame();

  // 1 The scene, linear HDR.
  stats_.msaaSamples = p.post.BeginScene(size, gl::MsaaSamplesFor(app.qualityLevel),
                                         glm::vec4(gl::SrgbToLinear(view.background), 1));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise front faces, seen through a left-handed camera

  p.batches.Collect(world, view);
  stats_.culledInstances = p.batches.Culled();
  stats_.litInstances = p.batches.Culled();  // the lit objects of the frame, left out ones too
  p.lit.Begin(view);
  for (const gl::MeshBatch* batch : p.batches.Opaque())
    p.lit.Draw(p.Primitive(*batch), batch->instances, stats_);
  // Solved balls and rods are flat quads; tubes are open paths: both sides may show.
  glDisable(GL_CULL_FACE);
  p.lit.DrawSpheres(p.batches.Spheres().instances, stats_.msaaSamples, stats_);
  p.lit.DrawRods(p.batches.Rods().instances, stats_);
  p.DrawTubes(world, stats_);

  const auto& outlines = p.batches.Outlines();
  if (!outlines.empty()) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);  // the inverted hull: only its far side shows, around the object
    p.lit.BeginOutlines(view);
    for (const gl::MeshBatch* batch : outlines)
      p.lit.DrawOutlines(p.Primitive(*batch), batch->instances, stats_);
    glCullFace(GL_BACK);
  }

  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  p.lit.Begin(view);
  for (const gl::MeshBatch* batch : p.batches.Blended())
    p.lit.Draw(p.Primitive(*batch), batch->instances, stats_);
  glDisable(GL_CULL_FACE);
  p.worldQuads.Draw(world, view, stats_);

  // 2 Post-processing into the target, then the debug lines over it.
  p.post.Finish(target_, gl::ResolvePostProfile(world, app.qualityLevel, p.postVolumes), stats_);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  if (debugOverlay_)
    if (const DebugDraw* debug = world.Find<DebugDraw>()) p.debugLines.Draw(debug->Lines(), view, stats_);

  // 3 The canvases on top.
  p.canvas.Draw(world, size, stats_);
  p.sprites.Purge();
  glDepthMask(GL_TRUE);

  // A driver complaint is a bug here; say it once rather than every frame.
  if (const GLenum error = glGetError(); error != GL_NO_ERROR && !reportedGlError_) {
    Log::Warning("OpenGL reported error 0x" + [error] {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%04X", error);
      return std::string(hex);
    }() + " while drawing a frame");
    reportedGlError_ = true;
  }
}

}  // namespace platform
