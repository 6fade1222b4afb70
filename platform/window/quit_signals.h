#pragma once
// SIGINT and SIGTERM as a polite request to quit: while installed, the handler only sets a
// flag, and the run loop turns it into World::Quit() so every OnApplicationQuit runs before the
// program ends. Restore puts the previous handlers back, so a later signal ends the program.
namespace platform {

struct QuitSignals {
  // Installs the handlers and clears any earlier request.
  static void Install();
  static void Restore();
  static bool Requested();
};

}  // namespace platform
