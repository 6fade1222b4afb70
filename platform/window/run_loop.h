#pragma once
// RunWindowed: the window mode of a program. Opens the window, renders every world frame into
// it and runs until the app quits — the window closed, SIGINT or SIGTERM (each becomes
// World::Quit(), so every OnApplicationQuit runs), Application::Quit() from the game, or the
// time limit. Each frame: events to input, the drawable size to Screen, a paced real frame
// time to World::Step, the inspector over the picture, then the swap.
//   F1  the debug inspector (scene tree, fields, actions, renderer stats)
//   F2  the debug overlay (DebugDraw lines)
#include <filesystem>
#include <functional>
#include <string>

#include "platform/window/window.h"

namespace platform {

class World;

struct RunOptions {
  WindowOptions window;
  double seconds = 0;                // > 0: quit after this much real time
  std::filesystem::path screenshot;  // non-empty: written after `screenshotAfterSeconds`
  double screenshotAfterSeconds = 1;
  bool inspector = true;       // F1 opens the inspector
  bool inspectorOpen = false;  // open it from the start
  // Runs once the window is open, before the first frame (the app opens its sound device here,
  // so a machine with no display stops before touching audio).
  std::function<void()> onWindowOpen;
};

// 0 once the app quit; 1 with a one-line `error` when no window could be opened (with no
// display: "no display found; run with --headless").
int RunWindowed(World& world, const RunOptions& options, std::string* error = nullptr);

}  // namespace platform
