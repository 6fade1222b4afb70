// A browser has no offscreen GL: the headless screenshot reports that instead of drawing.
#include "platform/window/headless_view.h"

namespace platform {

bool RenderHeadlessScreenshot(World&, const std::filesystem::path&, int, int, std::string* error) {
  if (error) *error = "no headless rendering in the browser";
  return false;
}

}  // namespace platform
