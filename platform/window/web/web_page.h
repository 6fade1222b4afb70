#pragma once
// WebPage: the window mode in a browser. It draws into the page's <canvas id="canvas"> with a
// WebGL 2 context and runs one world frame per animation frame of the browser:
//   - the canvas keeps its CSS size (the page lays it out) and gets a backing store at the
//     device pixel ratio, capped (canvas_metrics.h); resizes and rotations apply next frame;
//   - the mouse and one finger drive the pointer (touch_filter.h); the page does not scroll,
//     zoom or select while the canvas has the touch;
//   - arrow keys, Enter, Escape, Space and F1..F4 become keys;
//   - a hidden page or a blurred window is a focus loss (the game saves), and every save is
//     written through to IndexedDB (save_sync.h);
//   - the first touch, click or key unlocks the browser's audio;
//   - haptic presets buzz the phone's vibration motor (web_vibration.h).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/opengl/gl_renderer.h"
#include "platform/window/web/save_sync.h"
#include "platform/window/web/touch_filter.h"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenKeyboardEvent;

namespace platform {

class World;

class WebPage {
 public:
  // Makes the WebGL 2 context current; nullptr with a one-line reason when the browser has none.
  static std::unique_ptr<WebPage> Open(World& world, std::string* error);
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // Listens to the page's events and starts the frames. Returns at once; the browser calls
  // back for as long as the page is open (or until the game quits).
  void Start();

 private:
  explicit WebPage(World& world, int context);
  void Frame();
  void FitCanvas();
  void SetFocus(bool focused);
  glm::vec2 PointerPixels(double cssX, double cssY) const;
  void Listen();

  static int OnMouse(int type, const EmscriptenMouseEvent* event, void* page);
  static int OnTouch(int type, const EmscriptenTouchEvent* event, void* page);
  static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* page);

  World& world_;
  int context_;
  GlRenderer renderer_;
  SaveSync saves_;
  TouchFilter fingers_;
  bool mouseHeld_ = false;
  glm::dvec2 cssSize_{0};
  glm::ivec2 backing_{0};
  int swapInterval_ = 1;
  double lastFrameMs_ = -1;
};

}  // namespace platform
