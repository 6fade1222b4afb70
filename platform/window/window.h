#pragma once
// Window: an SDL window with an OpenGL 3.3 core context, or — headless — the same context on
// SDL's offscreen video driver (EGL on Mesa), which needs no display. It turns the window's
// events into engine input: the mouse (and touch, through SDL's mouse emulation) becomes pointer
// events in drawable pixels with the origin at the bottom-left, arrow keys, Enter, Escape, Space
// and F1..F4 become keys, closing the window quits the world, focus changes reach the world.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

union SDL_Event;
struct SDL_Window;

namespace platform {

class World;

struct WindowOptions {
  std::string title = "Clackworks";
  int width = 540;  // window points; portrait, like a phone
  int height = 960;
  bool headless = false;  // offscreen video driver: no display, nothing shown
  bool vsync = true;
  bool resizable = true;
};

class Window {
 public:
  // Opens the window and makes its GL context current. On failure returns nullptr and a
  // one-line reason in `error` (in window mode with no display: "no display found; ...").
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Headless() const { return headless_; }
  // True when swapping waits for the display's refresh.
  bool VsyncActive() const { return vsync_; }
  glm::ivec2 Size() const;          // in window points
  glm::ivec2 DrawableSize() const;  // in pixels; larger than Size() on high-DPI screens
  // The display's refresh rate in Hz, or 0 when unknown.
  int RefreshRate() const;
  // The display's diagonal dots per inch, or 0 when unknown.
  float Dpi() const;

  // Reads every pending event and forwards it to `world` (input, quit, focus). A hook set with
  // SetEventHook sees each event first and may take it (returns true): the pointer then does
  // not reach the game, which is how the inspector keeps its clicks.
  void PumpEvents(World& world);
  using EventHook = std::function<bool(const SDL_Event&)>;
  void SetEventHook(EventHook hook) { hook_ = std::move(hook); }
  // Keys the window itself acts on (F1 inspector, F2 debug overlay) are reported here as well.
  using KeyHook = std::function<void(int sdlKeycode)>;
  void SetKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }

  void Swap();
  void Resize(int width, int height);
  // Makes this window's GL context the current one (when several are open).
  void MakeCurrent();

  SDL_Window* Handle() const { return window_; }
  void* GlContext() const { return context_; }

 private:
  Window() = default;
  void Forward(const SDL_Event& event, World& world);
  glm::vec2 ToDrawablePixels(float x, float y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool headless_ = false;
  bool vsync_ = false;
  EventHook hook_;
  KeyHook keyHook_;
};

}  // namespace platform
