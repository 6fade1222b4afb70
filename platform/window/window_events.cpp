// The window's events as engine input: pointer, keys, quit and focus.
#include <optional>

#include <SDL.h>

#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// Return and the keypad's Enter give the same engine key. For a key outside this list the result
// is empty, and Forward then pushes nothing.
std::optional<Key> EngineKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_F1:
      return Key::F1;
    case SDLK_F2:
      return Key::F2;
    case SDLK_F3:
      return Key::F3;
    case SDLK_F4:
      return Key::F4;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Scales from window points to pixels and flips y, since SDL counts from the top. In a 540 by 960
// window with a 1080 by 1920 drawable the scale is 2, so (100, 200) becomes (200, 1920 - 400) =
// (200, 1520).
glm::vec2 Window::ToDrawablePixels(float x, float y) const {
  const glm::vec2 points = Size();
  const glm::vec2 pixels = DrawableSize();
  // Guards the division below; the position then comes back neither scaled nor flipped.
  if (points.x <= 0 || points.y <= 0) return {x, y};
  const glm::vec2 scale = pixels / points;
  return {x * scale.x, pixels.y - y * scale.y};
}

void Window::PumpEvents(World& world) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The key hook runs before the event hook, so it hears of a first key press even when the
    // event hook takes that event.
    if (event.type == SDL_KEYDOWN && !event.key.repeat && keyHook_) keyHook_(event.key.keysym.sym);
    // A taken event skips Forward entirely, and that holds for quit and focus events as well as
    // for the pointer.
    if (hook_ && hook_(event)) continue;
    Forward(event, world);
  }
}

void Window::Forward(const SDL_Event& event, World& world) {
  InputState& input = world.Get<InputState>();
  switch (event.type) {
    case SDL_QUIT:
      world.Quit();
      break;
    case SDL_WINDOWEVENT:
      // SDL follows a close with SDL_QUIT only when the last window closes, so one window among
      // several needs this case.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) world.Quit();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
      break;
    case SDL_MOUSEMOTION:
      input.PushPointerMove(
          ToDrawablePixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.PushPointerPress(
            ToDrawablePixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.PushPointerRelease(
            ToDrawablePixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_KEYDOWN:
      // A held key sends further key-down events marked as repeats; dropping them leaves one press
      // for each release.
      if (!event.key.repeat)
        if (auto key = EngineKey(event.key.keysym.sym)) input.PushKeyPress(*key);
      break;
    case SDL_KEYUP:
      if (auto key = EngineKey(event.key.keysym.sym)) input.PushKeyRelease(*key);
      break;
    default:
      break;
  }
}

}  // namespace platform
