// The window mode in a browser (see run_loop.h): the page keeps running after main returns, so
// RunWindowed starts the frames and leaves main at once without running anything after it —
// the world in main's frame stays alive for the page's whole life.
#include <memory>

#include <emscripten/emscripten.h>

#include "platform/window/run_loop.h"
#include "platform/window/web/web_page.h"

namespace platform {

int RunWindowed(World& world, const RunOptions& options, std::string* error) {
  std::unique_ptr<WebPage> page = WebPage::Open(world, error);
  if (!page) return 1;
  if (options.onWindowOpen) options.onWindowOpen();
  page.release()->Start();  // lives as long as the page
  emscripten_exit_with_live_runtime();
  return 0;
}

}  // namespace platform
