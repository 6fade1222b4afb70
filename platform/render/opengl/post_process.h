#pragma once
// PostProcess: the scene's render target and the way from it to the screen. The scene draws
// into a linear HDR target (multisampled when the quality asks for it); Finish resolves it,
// adds bloom from a chain of half-size blurs, applies colour grading and vignette from the
// profile, tone-maps highlights softly and writes sRGB into the target framebuffer. Without a
// profile only the tone-mapping and the sRGB conversion run.
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include "platform/render/opengl/gl_api.h"

#include "platform/render/opengl/gl_program.h"
#include "platform/render/opengl/render_stats.h"
#include "platform/render/post_process_volume.h"

namespace platform::gl {

class PostProcess {
 public:
  PostProcess();
  ~PostProcess();
  PostProcess(const PostProcess&) = delete;
  PostProcess& operator=(const PostProcess&) = delete;

  // Binds the scene target for a `size` picture with `samples` (clamped to what the driver
  // has) and clears it to `clearLinear`. Returns the samples in use.
  int BeginScene(glm::ivec2 size, int samples, glm::vec4 clearLinear);
  // Writes the finished picture into `targetFramebuffer` (0: the window).
  void Finish(GLuint targetFramebuffer, const std::optional<PostProcessProfile>& profile, RenderStats& stats);

 private:
  struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    glm::ivec2 size{0};
  };
  void Allocate(glm::ivec2 size, int samples);
  void Release();
  void Bloom(const PostProcessProfile& profile, RenderStats& stats);
  void Fullscreen(RenderStats& stats);

  GlProgram prefilter_, downsample_, upsample_, composite_;
  GLuint emptyVao_ = 0;
  int maxSamples_ = 0;
  int samples_ = -1;
  glm::ivec2 size_{0};
  Target msaa_;                // multisampled renderbuffers, when samples > 0
  Target resolved_;            // the scene as a texture (with depth when not multisampled)
  std::vector<Target> bloom_;  // half size, quarter size, ...
};

}  // namespace platform::gl
