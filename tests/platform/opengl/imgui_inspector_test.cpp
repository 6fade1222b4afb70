// The inspector visitor drawn with Dear ImGui, driven like a person with the mouse. ImGui runs
// here without a window or GL: frames are built and never drawn.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/core/inspector.h"
#include "platform/window/imgui_inspector.h"
#include "tests/support/headless_world.h"

using namespace platform;

namespace opengl_test {
namespace {

class Tunable : public Component {
 public:
  float speed = 1.5f;
  std::string label = "row";
  glm::vec4 tint{1, 0, 0, 1};
  int mode = 1;
  bool armed = false;
  int fired = 0;

  void Describe(Inspector& in) override {
    in.Group("Params");
    in.Field("speed", speed);
    in.Field("label", label);
    in.Field("tint", tint);
    in.Choice("mode", mode, {"Off", "On", "Auto"});
    in.Note("target", "none");
    in.Field("armed", armed);
    in.Group("Actions");
    in.Button("Fire", [this] { ++fired; });
  }
};

class ImGuiInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(600, 800);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    component_ = world_.Create("Row")->AddComponent<Tunable>();
  }
  void TearDown() override { ImGui::DestroyContext(); }

  // One frame of the inspector window showing `component`; returns a point on the last item it
  // drew (near its left edge, where a checkbox has its square).
  ImVec2 Frame(Component& component, ImVec2 mouse, bool down) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = mouse;
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(600, 800));
    ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
    ImGuiInspector::Show(component);
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    ImGui::End();
    ImGui::Render();
    return ImVec2(min.x + 6, (min.y + max.y) / 2);
  }
  // Presses and releases the mouse on the last item, as a click.
  void ClickLastItem(Component& component) {
    const ImVec2 at = Frame(component, ImVec2(-1, -1), false);
    Frame(component, at, false);
    Frame(component, at, true);
    Frame(component, at, false);
  }

  testing_support::HeadlessWorld world_;
  Tunable* component_ = nullptr;
};

TEST_F(ImGuiInspectorTest, AButtonCallsItsActionOncePerClick) {
  ClickLastItem(*component_);
  EXPECT_EQ(component_->fired, 1);
  ClickLastItem(*component_);
  EXPECT_EQ(component_->fired, 2);
  EXPECT_EQ(component_->speed, 1.5f);  // nothing else changed
  EXPECT_EQ(component_->label, "row");
}

TEST_F(ImGuiInspectorTest, AFieldWritesIntoTheComponent) {
  class OnlyFlag : public Component {
   public:
    bool flag = false;
    void Describe(Inspector& in) override { in.Field("flag", flag); }
  };
  auto* only = world_.Create("Flag")->AddComponent<OnlyFlag>();
  ClickLastItem(*only);
  EXPECT_TRUE(only->flag);
  ClickLastItem(*only);
  EXPECT_FALSE(only->flag);
}

}  // namespace
}  // namespace opengl_test
