// Opening the window and its GL context, in window mode and headless.
#include "platform/window/window.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <epoxy/gl.h>

namespace platform {
namespace {

// Window::Open lets a caller leave out the error string, so with a null pointer the message is
// dropped.
void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// SDL falls back to these drivers when no display answers; in window mode that means "no display".
bool IsDisplaylessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// On success the video and event subsystems are left started, and ~Window gives them back.
bool InitVideo(bool headless, std::string* error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM are ours (quit_signals.h)
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // With no display named at all, say so at once: probing the drivers would only add the
  // window systems' own complaints to the one line.
  const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  // A variable set to the empty string counts as unset. SDL_VIDEODRIVER alone is enough to go on,
  // so a driver named by hand gets its try even without a display variable.
  if (!headless && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    SetError(error, "no display found; run with --headless");
    return false;
  }
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The hint belongs to the whole process. Left in place, it would steer a later window-mode start
  // to the offscreen driver too.
  if (headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed) {
    SetError(error, headless ? std::string("cannot start the offscreen video driver: ") + SDL_GetError()
                             : std::string("no display found; run with --headless (") + SDL_GetError() + ")");
    return false;
  }
  // Falling back to a displayless driver means there is no display, unless it was asked for by
  // name (SDL_VIDEODRIVER=offscreen runs the window mode unseen, for tests of the run loop).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  const bool askedFor = driver && requested && std::string_view(requested) == driver;
  if (!headless && (!driver || (IsDisplaylessDriver(driver) && !askedFor))) {
    // SDL did start on this path, and no Window exists yet whose destructor would shut it down, so
    // it is undone by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SetError(error, "no display found; run with --headless");
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  if (!InitVideo(options.headless, error)) return nullptr;
  // From here the Window owns the started subsystems: each early return below destroys it, and the
  // destructor releases whatever had been made by then.
  std::unique_ptr<Window> window(new Window());
  window->headless_ = options.headless;

  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both. The reset clears what an earlier window may have asked for.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  // Each side falls back on its own: a width of 0 with a height of 800 opens 540 by 800.
  const int width = options.width > 0 ? options.width : 540;
  const int height = options.height > 0 ? options.height : 960;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
  if (!window->window_) {
    SetError(error, std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    SetError(error, std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // epoxy gives the version as ten times the major number plus the minor one, so 3.3 is 33. It
  // asks the current context, which is why this comes after SDL_GL_MakeCurrent.
  if (epoxy_gl_version() < 33) {
    SetError(error,
             "OpenGL 3.3 is not available (the driver offers " + std::to_string(epoxy_gl_version()) + ")");
    return nullptr;
  }
  // vsync_ records what the driver accepted, not what was asked for. A headless window stops at
  // the first test and never requests an interval of 1.
  window->vsync_ = !options.headless && options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  // Set explicitly, because a new context may start with a swap interval other than 0.
  if (!window->vsync_) SDL_GL_SetSwapInterval(0);
  return window;
}

// Also runs for a window that Open gave up on halfway, hence the null checks. The context goes
// before its window, and both go before the subsystem they depend on.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A display index below 0 means SDL could not place the window on a display; it must not be used
  // for the mode query.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

float Window::Dpi() const {
  float diagonal = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
  return diagonal;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void Window::Resize(int width, int height) {
  // A request with either side at zero or below is ignored as a whole, and the window keeps its
  // size.
  if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

}  // namespace platform
