/*
 * Keeps one indexed triangle mesh on the GPU and draws it many times with per-instance data from a
 * buffer owned elsewhere. The order is Upload, which creates the vertex array, then
 * AttachInstances, then DrawInstanced; the last two do nothing before the first upload. Mesh data
 * fills attributes 0 and 1, and LitInstance fills 2 to 11.
 */
#include "platform/render/opengl/gl_mesh.h"

#include <cstddef>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/opengl/lit_instance.h"

namespace platform::gl {

LitInstance LitInstance::At(const glm::mat4& model, glm::vec4 color, float smoothness) {
  LitInstance instance;
  instance.model = model;
  // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a scale
  // of (2, 1, 1) gives (0.5, 1, 1). The result is not unit length.
  instance.normal = glm::inverseTranspose(glm::mat3(model));
  instance.color = color;
  instance.surface.x = smoothness;
  return instance;
}

GlMesh::~GlMesh() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
}

void GlMesh::Upload(const MeshData& mesh, bool dynamic) {
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glEnableVertexAttribArray(0);
    // Each vertex is 24 bytes, with the position at 0 and the normal at 12. The call also records
    // the array buffer bound at this moment.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    // The vertex array remembers this binding, so binding the array again in later uploads brings
    // the index buffer back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  }
  // Kept between uploads (all on the GL thread): tubes upload every frame they change.
  thread_local std::vector<float> interleaved;
  interleaved.clear();
  interleaved.reserve(mesh.positions.size() * 6);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    // A position without a normal gets straight up, so every vertex still has six floats.
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vao_);
  // Unlike the index buffer, this binding is not part of the vertex array and has to be made on
  // each upload.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), usage);
  glBindVertexArray(0);
  indexCount_ = static_cast<int>(mesh.indices.size());
}

void GlMesh::AttachInstances(GLuint buffer) {
  // Only the buffer's name is compared: refilling the same buffer needs no new setup.
  if (!vao_ || attachedInstances_ == buffer) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(LitInstance));
  auto attribute = [&](GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    // A divisor of 1 steps the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  };
  // A matrix attribute takes one location per column: the model uses 2 to 5 at 16-byte steps, the
  // normal matrix 6 to 8 at 12-byte steps.
  for (GLuint column = 0; column < 4; ++column)
    attribute(2 + column, 4, offsetof(LitInstance, model) + column * sizeof(glm::vec4));
  for (GLuint column = 0; column < 3; ++column)
    attribute(6 + column, 3, offsetof(LitInstance, normal) + column * sizeof(glm::vec3));
  attribute(9, 4, offsetof(LitInstance, color));
  attribute(10, 4, offsetof(LitInstance, surface));
  attribute(11, 4, offsetof(LitInstance, emission));
  glBindVertexArray(0);
  attachedInstances_ = buffer;
}

void GlMesh::DrawInstanced(int instances) const {
  if (!vao_ || indexCount_ == 0 || instances <= 0) return;
  glBindVertexArray(vao_);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
}

}  // namespace platform::gl
