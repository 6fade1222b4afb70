/*
 * Compiles two shader stages, links them and finds uniform locations for the Set overloads. If a
 * stage or the link fails, id_ stays 0, which Valid, Location and the destructor go by. One
 * GlProgram owns a linked program at a time: a move hands over the id and zeroes the source's. Set
 * writes to the program in use, so Use has to be called first.
 */
#include "platform/render/opengl/gl_program.h"

#include <string_view>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"

namespace platform::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating null, and a length of 0 still gets one character.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
  else glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

// Shaders are written for GLSL 3.30 core. OpenGL ES 3.00 reads the same bodies once the version
// line names it and the default precisions are set (it has none for floats in fragment shaders).
std::string ForThisContext(const char* source) {
  if (!CLACKWORKS_GLES) return source;
  constexpr std::string_view kDesktopVersion = "#version 330 core\n";
  std::string_view body = source;
  // GLSL wants the version line first, so the desktop one is cut off rather than left behind the
  // ES header.
  if (body.starts_with(kDesktopVersion)) body.remove_prefix(kDesktopVersion.size());
  return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n" +
         std::string(body);
}

GLuint Compile(const std::string& name, GLenum stage, const char* desktopSource) {
  const GLuint shader = glCreateShader(stage);
  const std::string text = ForThisContext(desktopSource);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : name_(std::move(name)) {
  // Both stages are compiled even if the first fails, so one run logs the errors of both.
  const GLuint vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex && fragment) {
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      Log::Error("shader '" + name_ + "' does not link: " + InfoLog(id_, true));
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A shader attached to a live program is only marked here; GL frees it once that program is
  // deleted.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : name_(std::move(other.name_)), id_(other.id_), locations_(std::move(other.locations_)) {
  other.id_ = 0;
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    // The program held so far is released before its id is overwritten. The self-check above keeps
    // an object from deleting the program it is to keep.
    if (id_) glDeleteProgram(id_);
    name_ = std::move(other.name_);
    id_ = other.id_;
    locations_ = std::move(other.locations_);
    other.id_ = 0;
  }
  return *this;
}

GLint GlProgram::Location(const char* name) const {
  // GL silently ignores a uniform write to location -1, so Set has no effect for an invalid
  // program or an unknown name.
  if (!id_) return -1;
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint location = glGetUniformLocation(id_, name);
  // A -1 is cached too, so a name the program lacks is asked for only once.
  locations_.emplace(name, location);
  return location;
}

void GlProgram::Set(const char* name, const glm::mat4& m) const {
  // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace platform::gl
