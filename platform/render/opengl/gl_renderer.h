#pragma once
// GlRenderer: draws a world's frame with OpenGL 3.3 (set it with world.SetRenderer; the world
// calls Render in frame step 10). It reads the scene and never changes it:
//   1 the scene, into a linear HDR target, multisampled by the quality level:
//     lit meshes instanced by mesh kind and level of detail (those wholly outside the view left
//     out), tubes, outlines, then blended things back to front —
//     blended meshes, sprites, lines and trails, particles, world-space text;
//   2 post-processing by the quality level and the scene's volumes, into the target framebuffer,
//     and with the debug overlay on (F2) the debug lines over it;
//   3 the canvases on top, in sRGB, in their sort order and hierarchy order.
// Needs a current GL 3.3 context (a Window) for its whole life.
#include <array>
#include <memory>

#include "platform/render/opengl/gl_api.h"

#include "platform/core/world.h"
#include "platform/render/opengl/render_stats.h"

namespace platform {

namespace gl {
class Passes;
}

class GlRenderer : public FrameRenderer {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(World& world) override;

  // What the last frame drew.
  const RenderStats& Stats() const { return stats_; }

  // Draws the world's debug lines (DebugDraw) over the scene.
  bool DebugOverlay() const { return debugOverlay_; }
  void SetDebugOverlay(bool on) { debugOverlay_ = on; }

  // The framebuffer frames go to (0, the window, by default).
  void SetTargetFramebuffer(GLuint framebuffer) { target_ = framebuffer; }

 private:
  std::unique_ptr<gl::Passes> passes_;
  RenderStats stats_;
  bool debugOverlay_ = false;
  bool reportedGlError_ = false;
  GLuint target_ = 0;
};

}  // namespace platform
