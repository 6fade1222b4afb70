/*
 * Walks one component's description and turns each reported value into an ImGui widget bound to
 * that value. Show makes a short-lived inspector for each call, so group state and the count start
 * afresh. The two group flags decide whether a field is drawn: it is when no group has started or
 * the current one is expanded. A field is counted either way, and that count tells Show whether to
 * fall back to the engine's describer.
 */
#include "platform/window/imgui_inspector.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/core/component.h"
#include "platform/window/engine_describers.h"

namespace platform {
namespace {

// ImGui wants null-terminated labels, which a string_view does not promise, hence the copy.
std::string Label(std::string_view name) { return std::string(name); }

// Matches anywhere in the name and in any case, so "tintColor" and "BACKGROUND_COLOUR" both
// qualify. The unsigned char parameter keeps tolower defined for bytes above 127.
bool LooksLikeColor(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("color") != std::string::npos || lower.find("colour") != std::string::npos;
}

}  // namespace

ImGuiInspector::~ImGuiInspector() { EndGroup(); }

void ImGuiInspector::Show(Component& component) {
  bool enabled = component.Enabled();
  if (ImGui::Checkbox("enabled", &enabled)) component.SetEnabled(enabled);
  ImGuiInspector inspector;
  component.Describe(inspector);
  // Fields in collapsed groups count too, so folding a group never brings in the fallback.
  if (inspector.FieldCount() == 0) DescribeEngineComponent(component, inspector);
  // Closes the last group here so that the text below is not indented under it; the destructor's
  // later call then does nothing.
  inspector.EndGroup();
  if (inspector.FieldCount() == 0) ImGui::TextDisabled("(no fields)");
}

void ImGuiInspector::EndGroup() {
  // TreeNodeEx pushes onto ImGui's stack only when it returns true, so popping a collapsed node
  // would unbalance it.
  if (inGroup_ && groupOpen_) ImGui::TreePop();
  inGroup_ = groupOpen_ = false;
}

void ImGuiInspector::Group(std::string_view name) {
  EndGroup();
  inGroup_ = true;
  groupOpen_ = ImGui::TreeNodeEx(Label(name).c_str(), ImGuiTreeNodeFlags_DefaultOpen);
}

void ImGuiInspector::Field(std::string_view name, bool& value) {
  ++fields_;
  if (Visible()) ImGui::Checkbox(Label(name).c_str(), &value);
}

void ImGuiInspector::Field(std::string_view name, int& value) {
  ++fields_;
  if (Visible()) ImGui::DragInt(Label(name).c_str(), &value, 0.2f);
}

void ImGuiInspector::Field(std::string_view name, float& value) {
  ++fields_;
  // Equal limits of 0 mean no clamping; at 0.01 a pixel, a 100-pixel drag changes the value by 1.
  if (Visible()) ImGui::DragFloat(Label(name).c_str(), &value, 0.01f, 0, 0, "%.3f");
}

void ImGuiInspector::Field(std::string_view name, std::string& value) {
  ++fields_;
  if (Visible()) ImGui::InputText(Label(name).c_str(), &value);
}

void ImGuiInspector::Field(std::string_view name, glm::vec2& value) {
  ++fields_;
  if (Visible()) ImGui::DragFloat2(Label(name).c_str(), &value.x, 0.01f, 0, 0, "%.3f");
}

void ImGuiInspector::Field(std::string_view name, glm::vec3& value) {
  ++fields_;
  if (!Visible()) return;
  if (LooksLikeColor(name)) ImGui::ColorEdit3(Label(name).c_str(), &value.x);
  else ImGui::DragFloat3(Label(name).c_str(), &value.x, 0.01f, 0, 0, "%.3f");
}

void ImGuiInspector::Field(std::string_view name, glm::vec4& value) {
  ++fields_;
  if (!Visible()) return;
  if (LooksLikeColor(name)) ImGui::ColorEdit4(Label(name).c_str(), &value.x);
  else ImGui::DragFloat4(Label(name).c_str(), &value.x, 0.01f, 0, 0, "%.3f");
}

void ImGuiInspector::Choice(std::string_view name, int& index, const std::vector<std::string_view>& names) {
  ++fields_;
  if (!Visible()) return;
  const bool valid = index >= 0 && index < static_cast<int>(names.size());
  // An index of 7 with three names shows as "7" and stays 7 until an option is picked.
  const std::string current =
      valid ? std::string(names[static_cast<std::size_t>(index)]) : std::to_string(index);
  if (ImGui::BeginCombo(Label(name).c_str(), current.c_str())) {
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
      const std::string option(names[static_cast<std::size_t>(i)]);
      if (ImGui::Selectable(option.c_str(), i == index)) index = i;
    }
    ImGui::EndCombo();
  }
}

void ImGuiInspector::Note(std::string_view name, std::string_view text) {
  ++fields_;
  if (!Visible()) return;
  ImGui::TextDisabled("%s", Label(name).c_str());
  ImGui::SameLine();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void ImGuiInspector::Button(std::string_view name, std::function<void()> action) {
  ++fields_;
  if (!Visible()) return;
  if (ImGui::Button(Label(name).c_str()) && action) action();
}

}  // namespace platform
