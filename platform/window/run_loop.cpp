/*
 * Sets up the window, hooks, haptics, signals and renderer, loops until the world reports
 * quitting, then detaches what it lent. The world holds the renderer and the rumble backend only
 * around the loop. The time limit and the signals do not leave the loop themselves but go through
 * World::Quit. The sum of the paced frame times drives both the time limit and the screenshot.
 */
#include "platform/window/run_loop.h"

#include <memory>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/packages/haptics.h"
#include "platform/render/opengl/gl_renderer.h"
#include "platform/window/controller_rumble.h"
#include "platform/window/debug_inspector.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/quit_signals.h"
#include "platform/window/screenshot.h"

namespace platform {

int RunWindowed(World& world, const RunOptions& options, std::string* error) {
  std::unique_ptr<Window> window = Window::Open(options.window, error);
  if (!window) return 1;
  if (options.onWindowOpen) options.onWindowOpen();
  GlRenderer renderer;
  std::unique_ptr<DebugInspector> inspector;
  if (options.inspector) {
    inspector = std::make_unique<DebugInspector>(*window);
    inspector->SetVisible(options.inspectorOpen);
  }
  window->SetKeyHook([&](int key) {
    if (key == SDLK_F1 && inspector) inspector->Toggle();
    if (key == SDLK_F2) renderer.SetDebugOverlay(!renderer.DebugOverlay());
  });
  if (inspector) window->SetEventHook([&](const SDL_Event& event) { return inspector->ProcessEvent(event); });

  // Haptic presets rumble an attached game controller while the window is open.
  Haptics& haptics = world.Get<Haptics>();
  haptics.SetBackend(std::make_unique<ControllerRumble>());
  QuitSignals::Install();
  FramePacer pacer(window->VsyncActive(), window->RefreshRate());
  world.SetRenderer(&renderer);
  if (const float dpi = window->Dpi(); dpi > 0) world.App().screenDpi = dpi;
  double elapsed = 0;
  // An empty path counts as already taken, which turns the capture off.
  bool screenshotTaken = options.screenshot.empty();
  while (!world.App().quitting) {
    window->PumpEvents(world);
    if (QuitSignals::Requested() || (options.seconds > 0 && elapsed >= options.seconds)) world.Quit();
    // The events or the Quit above may have ended the app; leave before stepping and drawing
    // another frame.
    if (world.App().quitting) break;
    const glm::ivec2 drawable = window->DrawableSize();
    world.App().screenWidth = drawable.x;
    world.App().screenHeight = drawable.y;

    const double frame = pacer.Tick(world.App().targetFrameRate);
    elapsed += frame;
    world.Step(frame);
    if (inspector) inspector->Frame(world, renderer);
    // Read before Swap, since the back buffer's contents are undefined afterwards; an inspector
    // drawn this frame is in the picture.
    if (!screenshotTaken && elapsed >= options.screenshotAfterSeconds) {
      std::string reason;
      if (!WritePng(ReadFramebuffer(drawable.x, drawable.y), options.screenshot, &reason))
        Log::Warning(reason);
      screenshotTaken = true;
    }
    window->Swap();
  }
  // The renderer is a local, so the world must drop its pointer before this function returns.
  world.SetRenderer(nullptr);
  haptics.SetBackend(nullptr);
  QuitSignals::Restore();
  return 0;
}

}  // namespace platform
