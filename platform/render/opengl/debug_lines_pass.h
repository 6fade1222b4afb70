#pragma once
// DebugLinesPass: the world's recorded debug lines (DebugDraw), drawn over the finished picture
// (after post-processing, before the canvas, in sRGB, never hidden by the scene) in one draw
// call when the debug overlay is on.
#include <vector>

#include "platform/render/opengl/gl_api.h"

#include "platform/core/debug_draw.h"
#include "platform/render/opengl/gl_program.h"
#include "platform/render/opengl/render_stats.h"
#include "platform/render/opengl/scene_view.h"

namespace platform::gl {

class DebugLinesPass {
 public:
  DebugLinesPass();
  ~DebugLinesPass();
  DebugLinesPass(const DebugLinesPass&) = delete;
  DebugLinesPass& operator=(const DebugLinesPass&) = delete;

  void Draw(const std::vector<DebugLine>& lines, const SceneView& view, RenderStats& stats);

 private:
  GlProgram program_;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<float> vertices_;
};

}  // namespace platform::gl
