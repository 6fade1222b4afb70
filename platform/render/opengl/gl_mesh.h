#pragma once
// GlMesh: a mesh uploaded to the GPU (positions and normals, indexed triangles), with the
// per-instance attributes of the lit passes wired into its vertex array, so one draw shows
// every instance of an equal mesh.
#include "platform/render/opengl/gl_api.h"

#include "platform/render/mesh_data.h"

namespace platform::gl {

class GlMesh {
 public:
  GlMesh() = default;
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Replaces the mesh's triangles; `dynamic` for meshes rewritten often (tubes).
  void Upload(const MeshData& mesh, bool dynamic = false);
  // Wires the per-instance attributes (locations 2..11, see lit_instance.h) to `buffer`.
  void AttachInstances(GLuint buffer);

  bool Empty() const { return indexCount_ == 0; }
  int IndexCount() const { return indexCount_; }
  void DrawInstanced(int instances) const;

 private:
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  GLuint attachedInstances_ = 0;
  int indexCount_ = 0;
};

}  // namespace platform::gl
