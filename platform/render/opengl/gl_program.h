#pragma once
// GlProgram: a linked vertex + fragment shader with cached uniform locations. Compile or link
// errors are logged with the program's name and leave the program invalid (it then draws
// nothing), never a crash.
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>
#include "platform/render/opengl/gl_api.h"

namespace platform::gl {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Valid() const { return id_ != 0; }
  GLuint Id() const { return id_; }
  void Use() const { glUseProgram(id_); }

  GLint Location(const char* name) const;
  void Set(const char* name, int value) const { glUniform1i(Location(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Location(name), value); }
  void Set(const char* name, glm::vec2 v) const { glUniform2f(Location(name), v.x, v.y); }
  void Set(const char* name, glm::vec3 v) const { glUniform3f(Location(name), v.x, v.y, v.z); }
  void Set(const char* name, glm::vec4 v) const { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const glm::mat4& m) const;

 private:
  std::string name_;
  GLuint id_ = 0;
  mutable std::unordered_map<std::string, GLint> locations_;
};

}  // namespace platform::gl
