/*
 * Runs a Dear ImGui window over the drawn frame. The constructor creates the context and its SDL
 * and OpenGL backends, ProcessEvent feeds them input, and Frame builds the panels from the live
 * world and draws them. The editing widgets work on local copies read anew each frame, and a
 * setter is called when a widget reports a change. The scene tree sets the selection that the
 * panel after it reads in the same frame.
 */
#include "platform/window/debug_inspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_stdlib.h>

#include "platform/core/facades.h"
#include "platform/core/world.h"
#include "platform/render/opengl/gl_renderer.h"
#include "platform/render/opengl/text_drawer.h"
#include "platform/window/imgui_inspector.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// "platform::MeshRenderer" reads as "MeshRenderer".
std::string TypeName(const Component& component) {
  // typeid on a reference to a polymorphic object gives its dynamic type, so this names the
  // derived component. The demangled string is allocated with malloc, hence std::free as the
  // deleter; if demangling fails, the raw name is used.
  const char* mangled = typeid(component).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool IsPointerEvent(const SDL_Event& event) {
  return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
         event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
}

bool IsKeyEvent(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
}

}  // namespace

DebugInspector::DebugInspector(Window& window) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no layout file next to the program
  ImGui::StyleColorsDark();
  ImGui::GetStyle().WindowRounding = 4;
  ImGui::GetStyle().FrameRounding = 3;
  // On a high-density display the drawable has more pixels than the window has units. The font is
  // rasterized at the larger size and scaled back: with a scale of 2 it is built at 30 pixels and
  // shown at 15 units, which keeps it sharp. A window of zero width falls back to 1 instead of
  // dividing by zero.
  const float scale = window.Size().x > 0
                          ? static_cast<float>(window.DrawableSize().x) / static_cast<float>(window.Size().x)
                          : 1.0f;
  // Without the font file ImGui keeps its built-in font, and the global scale stays at 1.
  if (std::filesystem::exists(gl::kRegularFontPath)) {
    io.Fonts->AddFontFromFileTTF(gl::kRegularFontPath, 15.0f * scale);
    io.FontGlobalScale = 1.0f / scale;
  }
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

DebugInspector::~DebugInspector() {
  // Teardown mirrors the setup: the backends keep their state in the context, so they must go
  // before it does.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugInspector::ProcessEvent(const SDL_Event& event) {
  // Events are fed even while hidden, so that ImGui's key and button state does not go stale; only
  // a visible inspector can claim one.
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!visible_) return false;
  const ImGuiIO& io = ImGui::GetIO();
  // ImGui updates the capture flags in NewFrame, so they reflect the last frame built. Other
  // events, such as window events, are never kept.
  return (IsPointerEvent(event) && io.WantCaptureMouse) || (IsKeyEvent(event) && io.WantCaptureKeyboard);
}

void DebugInspector::Frame(World& world, GlRenderer& renderer) {
  if (!visible_) return;
  world.MakeCurrent();
  // The backends go first because they supply the display size and input that ImGui::NewFrame
  // reads.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();

  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // At most three quarters of the display: 400 units wide gives 300, while 800 gives the full 380.
  const float width = std::min(380.0f, display.x * 0.75f);
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(width, display.y * 0.85f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.92f);
  if (ImGui::Begin("Inspector")) {
    if (ImGui::CollapsingHeader("Renderer", ImGuiTreeNodeFlags_DefaultOpen)) RendererPanel(world, renderer);
    if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) SceneTree(world);
    if (ImGui::CollapsingHeader("Selected", ImGuiTreeNodeFlags_DefaultOpen)) SelectedPanel();
  }
  // End is required even when Begin returns false for a collapsed window.
  ImGui::End();

  ImGui::Render();
  const glm::ivec2 drawable = window_.DrawableSize();
  glViewport(0, 0, drawable.x, drawable.y);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugInspector::RendererPanel(World& world, GlRenderer& renderer) {
  const RenderStats& s = renderer.Stats();
  ImGui::Text("draw calls %d", s.drawCalls);
  ImGui::Text("lit: %d instances in %d batches", s.litInstances, s.litBatches);
  ImGui::Text("canvas graphics %d, glyphs %d, particles %d", s.canvasGraphics, s.textGlyphs, s.particles);
  ImGui::Text("MSAA %dx, post-processing %s", s.msaaSamples, s.postProcessing ? "on" : "off");
  ImGui::Text("%.1f fps, screen %d x %d", ImGui::GetIO().Framerate, world.App().screenWidth,
              world.App().screenHeight);
  int level = world.App().qualityLevel;
  const auto& names = world.App().qualityNames;
  // The range test comes first, so an out-of-range level never indexes the names; the combo is
  // then left out.
  if (level >= 0 && level < static_cast<int>(names.size()) &&
      ImGui::BeginCombo("quality", names[static_cast<std::size_t>(level)].c_str())) {
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
      if (ImGui::Selectable(names[static_cast<std::size_t>(i)].c_str(), i == level))
        world.App().qualityLevel = i;
    ImGui::EndCombo();
  }
  bool overlay = renderer.DebugOverlay();
  if (ImGui::Checkbox("debug lines (F2)", &overlay)) renderer.SetDebugOverlay(overlay);
}

void DebugInspector::SceneTree(World& world) {
  // The tree scrolls in its own area, 40% of the height left, so a large scene does not push the
  // selected object's panel away.
  ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.4f), true);
  for (SceneObject* root : world.Roots()) TreeNode(*root);
  ImGui::EndChild();
}

void DebugInspector::TreeNode(SceneObject& object) {
  // Every row uses the same widget labels, so the object's address is what keeps their ImGui IDs
  // apart.
  ImGui::PushID(&object);
  bool active = object.ActiveSelf();
  if (ImGui::Checkbox("##active", &active)) object.SetActive(active);
  ImGui::SameLine();
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  const auto& children = object.transform().Children();
  if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  if (!object.ActiveInHierarchy())
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  const bool open = ImGui::TreeNodeEx("node", flags, "%s", object.Name().c_str());
  // Push and pop depend on the same test, so nothing between them may change the active state, or
  // the style stack would be unbalanced. The checkbox that can change it runs before both.
  if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
  // A click on the arrow only opens or closes the node; a click elsewhere on the row selects the
  // object.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &object;
  if (open) {
    // Children may be added or removed by what the tree does; walk a copy.
    const std::vector<Transform*> copy = children;
    for (Transform* child : copy) TreeNode(child->sceneObject());
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void DebugInspector::SelectedPanel() {
  SceneObject* object = selected_.get();
  if (!object) {
    ImGui::TextDisabled("click an object in the scene tree");
    return;
  }
  // Keying the widgets by object keeps a text edit in progress from carrying over when the
  // selection changes.
  ImGui::PushID(object);
  std::string name = object->Name();
  if (ImGui::InputText("name", &name)) object->SetName(name);
  std::string tag = object->Tag();
  if (ImGui::InputText("tag", &tag)) object->SetTag(tag);
  int layer = object->Layer();
  if (ImGui::DragInt("layer", &layer, 0.1f, 0, 31)) object->SetLayer(layer);

  Transform& t = object->transform();
  if (ImGui::TreeNodeEx("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
    glm::vec3 position = t.LocalPosition();
    // ImGui edits three consecutive floats, starting at the address of x.
    if (ImGui::DragFloat3("position", &position.x, 0.01f)) t.SetLocalPosition(position);
    glm::vec3 euler = t.LocalEulerAngles();
    if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) t.SetLocalEulerAngles(euler);
    glm::vec3 scale = t.LocalScale();
    if (ImGui::DragFloat3("scale", &scale.x, 0.01f)) t.SetLocalScale(scale);
    ImGui::TreePop();
  }
  // Components may add or remove components through their actions; walk a copy.
  std::vector<Component*> components;
  // The transform is left out because it has its own section above.
  for (const auto& component : object->Components())
    if (component.get() != &t && component->IsAlive()) components.push_back(component.get());
  for (Component* component : components) {
    // Two components of the same type have the same header label; the address separates them.
    ImGui::PushID(component);
    if (ImGui::CollapsingHeader(TypeName(*component).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      ImGui::Indent();
      ImGuiInspector::Show(*component);
      ImGui::Unindent();
    }
    ImGui::PopID();
  }
  ImGui::PopID();
}

}  // namespace platform
