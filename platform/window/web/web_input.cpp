// The page's events as engine input: mouse, one finger, keys, focus and visibility.
#include <optional>
#include <string_view>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/window/web/web_page.h"

namespace platform {
namespace {

constexpr const char* kCanvas = "#canvas";

// Browsers start audio suspended until the page is touched, clicked or typed on; each such event
// resumes the audio contexts of the built-in OpenAL (the call must come from inside the event).
// clang-format off
EM_JS(void, ResumeSuspendedAudio, (), {
  if (typeof AL == 'undefined' || !AL.contexts) return;
  for (var id in AL.contexts) {
    var context = AL.contexts[id];
    if (context && context.audioCtx && context.audioCtx.state == 'suspended') context.audioCtx.resume();
  }
});
// clang-format on

std::optional<Key> EngineKey(std::string_view key) {
  // These are the DOM's KeyboardEvent.key names, compared case-sensitively; the space bar arrives
  // as a single space.
  if (key == "ArrowLeft") return Key::Left;
  if (key == "ArrowRight") return Key::Right;
  if (key == "ArrowUp") return Key::Up;
  if (key == "ArrowDown") return Key::Down;
  if (key == "Enter") return Key::Enter;
  if (key == "Escape") return Key::Escape;
  if (key == " ") return Key::Space;
  if (key == "F1") return Key::F1;
  if (key == "F2") return Key::F2;
  if (key == "F3") return Key::F3;
  if (key == "F4") return Key::F4;
  return std::nullopt;
}

}  // namespace

// Each callback gets this page as its user data, and the static handlers cast it back to reach the
// world and the pointer state. Mouse and touch are watched on the canvas, but keys on the window,
// because a canvas without keyboard focus receives none.
void WebPage::Listen() {
  emscripten_set_mousedown_callback(kCanvas, this, true, &WebPage::OnMouse);
  emscripten_set_mousemove_callback(kCanvas, this, true, &WebPage::OnMouse);
  emscripten_set_mouseup_callback(kCanvas, this, true, &WebPage::OnMouse);
  emscripten_set_mouseleave_callback(kCanvas, this, true, &WebPage::OnMouse);
  emscripten_set_touchstart_callback(kCanvas, this, true, &WebPage::OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, true, &WebPage::OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, true, &WebPage::OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, true, &WebPage::OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebPage::OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebPage::OnKey);
  // Hiding the tab and losing window focus both end in SetFocus, which tells the world and then
  // syncs a save file that changed. A lambda without captures converts to the C function pointer
  // needed here, so the page comes in through the last argument.
  auto visibility = [](int, const EmscriptenVisibilityChangeEvent* event, void* page) {
    static_cast<WebPage*>(page)->SetFocus(!event->hidden);
    return EM_FALSE;
  };
  emscripten_set_visibilitychange_callback(this, true, visibility);
  auto focus = [](int type, const EmscriptenFocusEvent*, void* page) {
    static_cast<WebPage*>(page)->SetFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
  };
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, focus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, focus);
  // The last call before the page goes away: the world can react to losing focus, and SetFocus
  // then starts the sync of a save it wrote. Returning null asks for no leave-page prompt.
  emscripten_set_beforeunload_callback(this, [](int, const void*, void* page) -> const char* {
    static_cast<WebPage*>(page)->SetFocus(false);
    return nullptr;
  });
}

// Turns mouse events into pointer input, with mouseHeld_ pairing each release with a press made on
// the canvas. EM_TRUE suppresses the browser's default action; EM_FALSE leaves the event to it.
int WebPage::OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
  auto& page = *static_cast<WebPage*>(userData);
  InputState& input = page.world_.Get<InputState>();
  const glm::vec2 at = page.PointerPixels(event->targetX, event->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event->button != 0) return EM_FALSE;
      page.mouseHeld_ = true;
      input.PushPointerPress(at);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      input.PushPointerMove(at);
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      // Runs before the button check so that releasing any button can wake the audio.
      ResumeSuspendedAudio();
      // After a drag has left the canvas the flag is already clear, so a later mouseup sends no
      // second release.
      if (event->button != 0 || !page.mouseHeld_) return EM_FALSE;
      page.mouseHeld_ = false;
      input.PushPointerRelease(at);
      break;
    case EMSCRIPTEN_EVENT_MOUSELEAVE:  // a drag that leaves the canvas ends there
      if (!page.mouseHeld_) return EM_FALSE;
      page.mouseHeld_ = false;
      input.PushPointerRelease(at);
      break;
    default:
      return EM_FALSE;
  }
  return EM_TRUE;
}

int WebPage::OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
  auto& page = *static_cast<WebPage*>(userData);
  InputState& input = page.world_.Get<InputState>();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers that did not change. If finger 5 is the pointer and finger 7
    // lifts, both are listed; without this test Up(5) would release the pointer while finger 5 is
    // still down.
    if (!touch.isChanged) continue;
    const glm::vec2 at = page.PointerPixels(touch.targetX, touch.targetY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        if (page.fingers_.Down(touch.identifier)) input.PushPointerPress(at);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        if (page.fingers_.Moves(touch.identifier)) input.PushPointerMove(at);
        break;
      default:  // end or cancel
        if (page.fingers_.Up(touch.identifier)) input.PushPointerRelease(at);
        break;
    }
  }
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) ResumeSuspendedAudio();
  return EM_TRUE;  // no scrolling, zooming, long-press menu or mouse events made from touches
}

int WebPage::OnKey(int type, const EmscriptenKeyboardEvent* event, void* userData) {
  auto& page = *static_cast<WebPage*>(userData);
  // Called before the key lookup, so keys the engine does not know wake the audio too.
  ResumeSuspendedAudio();
  const std::optional<Key> key = EngineKey(event->key);
  if (!key) return EM_FALSE;  // the browser's own keys (reload, zoom, ...) keep working
  InputState& input = page.world_.Get<InputState>();
  // A held key pushes one press; its auto-repeats are dropped here yet still return EM_TRUE, so
  // holding an arrow key does not scroll the page.
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && !event->repeat) input.PushKeyPress(*key);
  if (type == EMSCRIPTEN_EVENT_KEYUP) input.PushKeyRelease(*key);
  return EM_TRUE;
}

}  // namespace platform
