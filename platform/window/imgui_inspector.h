#pragma once
// ImGuiInspector: the Inspector visitor (platform/core/inspector.h) drawn with Dear ImGui.
// Each group is a tree node, open at first; fields become edit widgets that write straight into
// the component (checkbox, drag fields, text, colour pickers for vec4 fields named like
// colours, combo boxes for choices); notes are read-only text; buttons call their actions.
#include "platform/core/inspector.h"

namespace platform {

class Component;

class ImGuiInspector : public Inspector {
 public:
  ImGuiInspector() = default;
  ~ImGuiInspector() override;

  // Shows one component: its enabled toggle, then what its Describe() walks (or, for engine
  // components that describe nothing, their usual fields; see engine_describers.h).
  static void Show(Component& component);

  void Group(std::string_view name) override;
  void Field(std::string_view name, bool& value) override;
  void Field(std::string_view name, int& value) override;
  void Field(std::string_view name, float& value) override;
  void Field(std::string_view name, std::string& value) override;
  void Field(std::string_view name, glm::vec2& value) override;
  void Field(std::string_view name, glm::vec3& value) override;
  void Field(std::string_view name, glm::vec4& value) override;
  void Choice(std::string_view name, int& index, const std::vector<std::string_view>& names) override;
  void Note(std::string_view name, std::string_view text) override;
  void Button(std::string_view name, std::function<void()> action) override;

  int FieldCount() const { return fields_; }

 private:
  bool Visible() const { return !inGroup_ || groupOpen_; }
  void EndGroup();

  bool inGroup_ = false;
  bool groupOpen_ = false;
  int fields_ = 0;
};

}  // namespace platform
