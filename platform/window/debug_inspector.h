#pragma once
// DebugInspector: the F1 tool window of the window mode, drawn with Dear ImGui over the frame.
//   Renderer   draw calls and what they drew, quality level (changeable), debug overlay
//   Scene      the tree of scene objects with their active toggles; click one to select it
//   Selected   name, tag, layer, the transform (local position, rotation, scale, editable) and
//              each component's fields and actions through its Describe()
// While it is open, pointer and key events over it stay with it and do not reach the game.
#include "platform/core/object.h"

union SDL_Event;

namespace platform {

class GlRenderer;
class SceneObject;
class Window;
class World;

class DebugInspector {
 public:
  // Sets up Dear ImGui on the window's GL context.
  explicit DebugInspector(Window& window);
  ~DebugInspector();
  DebugInspector(const DebugInspector&) = delete;
  DebugInspector& operator=(const DebugInspector&) = delete;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }

  // Feeds an event to the inspector; true when the inspector keeps it.
  bool ProcessEvent(const SDL_Event& event);
  // Builds and draws the inspector over the picture in the bound framebuffer (nothing when
  // hidden). Edits and actions apply to the world at once, between frames.
  void Frame(World& world, GlRenderer& renderer);

  SceneObject* Selected() const { return selected_.get(); }
  void Select(SceneObject* object) { selected_ = object; }

 private:
  void RendererPanel(World& world, GlRenderer& renderer);
  void SceneTree(World& world);
  void TreeNode(SceneObject& object);
  void SelectedPanel();

  Window& window_;
  bool visible_ = false;
  Ref<SceneObject> selected_;
};

}  // namespace platform
