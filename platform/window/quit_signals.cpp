/*
 * Swaps the process's SIGINT and SIGTERM handlers for one that sets a flag, polled through
 * Requested, and keeps the old handlers for Restore.
 */
#include "platform/window/quit_signals.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t requested = 0;
bool installed = false;
void (*previousInterrupt)(int) = SIG_DFL;
void (*previousTerminate)(int) = SIG_DFL;

extern "C" void OnQuitSignal(int) { requested = 1; }

}  // namespace

void QuitSignals::Install() {
  requested = 0;
  // A second pass would save OnQuitSignal itself as the previous handler, and Restore could no
  // longer remove it.
  if (installed) return;
  previousInterrupt = std::signal(SIGINT, OnQuitSignal);
  previousTerminate = std::signal(SIGTERM, OnQuitSignal);
  installed = true;
}

void QuitSignals::Restore() {
  if (!installed) return;
  std::signal(SIGINT, previousInterrupt == SIG_ERR ? SIG_DFL : previousInterrupt);
  std::signal(SIGTERM, previousTerminate == SIG_ERR ? SIG_DFL : previousTerminate);
  installed = false;
  requested = 0;
}

bool QuitSignals::Requested() { return requested != 0; }

}  // namespace platform
