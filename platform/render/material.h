#pragma once
// Material: the look shared by many renderers (one lit model: base colour, smoothness, emission),
// and MaterialPropertyBlock: per-renderer overrides of named properties ("_BaseColor", say), so
// objects that differ only in colour still share one material and draw instanced.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace platform {

struct Material {
  std::string name;
  glm::vec4 baseColor{1, 1, 1, 1};
  float smoothness = 0.5f;  // 0 matte .. 1 glossy
  glm::vec3 emission{0};
  bool transparent = false;
  bool unlit = false;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, glm::vec4, std::less<>> vectors;  // colours and vectors
};

using MaterialRef = std::shared_ptr<Material>;

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetColor(std::string_view name, glm::vec4 value) { vectors_[std::string(name)] = value; }
  void SetVector(std::string_view name, glm::vec4 value) { vectors_[std::string(name)] = value; }
  std::optional<float> GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
  }
  std::optional<glm::vec4> GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? std::nullopt : std::optional<glm::vec4>(it->second);
  }
  std::optional<glm::vec4> GetColor(std::string_view name) const { return GetVector(name); }
  bool IsEmpty() const { return floats_.empty() && vectors_.empty(); }
  void Clear() {
    floats_.clear();
    vectors_.clear();
  }
  friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
};

// The colour property every lit material reads as its base colour.
inline constexpr std::string_view kBaseColorProperty = "_BaseColor";

}  // namespace platform
