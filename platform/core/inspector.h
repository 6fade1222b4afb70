#pragma once
// Inspector: how a component describes its authored fields and its actions to a tool that shows
// them (the debug inspector draws them; tests read them). A component overrides
// Component::Describe and walks its fields in declared order, under named groups:
//   void Describe(Inspector& in) override {
//     in.Group("Params");  in.Field("timeIn", timeIn);  in.Field("easeIn", easeIn);
//     in.Group("Actions"); in.Button("In", [this] { In(); });
//   }
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Inspector {
 public:
  virtual ~Inspector() = default;

  virtual void Group(std::string_view name) = 0;
  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, glm::vec2& value) = 0;
  virtual void Field(std::string_view name, glm::vec3& value) = 0;
  virtual void Field(std::string_view name, glm::vec4& value) = 0;
  // A choice among named values (an enumeration); `index` is the current one.
  virtual void Choice(std::string_view name, int& index, const std::vector<std::string_view>& names) = 0;
  // A field shown but not edited (a reference, an event with its listener count, ...).
  virtual void Note(std::string_view name, std::string_view text) = 0;
  virtual void Button(std::string_view name, std::function<void()> action) = 0;

  // Enumerations: described through their names.
  template <class E> void Enum(std::string_view name, E& value, const std::vector<std::string_view>& names) {
    int index = static_cast<int>(value);
    Choice(name, index, names);
    value = static_cast<E>(index);
  }
};

}  // namespace platform
