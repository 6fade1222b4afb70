/*
 * Expands each DebugLine into two coloured vertices of seven floats and draws them all as GL_LINES
 * from one streamed buffer. The constructor records the attribute layout in the vertex array once;
 * Draw then refills the buffer by way of vertices_, whose storage carries over between frames. A
 * GL context must be current when the pass is created, used and destroyed.
 */
#include "platform/render/opengl/debug_lines_pass.h"

namespace platform::gl {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(clamp(vColor.rgb, 0.0, 1.0) * vColor.a, vColor.a); }
)";

}  // namespace

DebugLinesPass::DebugLinesPass() : program_("debug lines", kVertex, kFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  // Colour follows the three position floats, so it starts at byte 12 of each 28-byte vertex. The
  // insert in Draw has to keep this order.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

DebugLinesPass::~DebugLinesPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

void DebugLinesPass::Draw(const std::vector<DebugLine>& lines, const SceneView& view, RenderStats& stats) {
  glViewport(0, 0, view.viewport.x, view.viewport.y);
  if (lines.empty() || !program_.Valid()) return;
  vertices_.clear();
  for (const DebugLine& line : lines)
    for (glm::vec3 p : {line.from, line.to})
      vertices_.insert(vertices_.end(),
                       {p.x, p.y, p.z, line.color.r, line.color.g, line.color.b, line.color.a});
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  program_.Set("uViewProjection", view.viewProjection);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() * 2));
  ++stats.drawCalls;
  glDisable(GL_BLEND);
}

}  // namespace platform::gl
