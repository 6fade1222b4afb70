#include "platform/window/web/web_page.h"

#include <algorithm>
#include <cmath>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/core/world.h"
#include "platform/packages/haptics.h"
#include "platform/packages/save_store.h"
#include "platform/window/web/canvas_metrics.h"
#include "platform/window/web/web_vibration.h"

namespace platform {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kCssPixelsPerInch = 96;

// A performance mark the page's tools can read (the time to the first picture).
// clang-format off
EM_JS(void, MarkFirstFrame, (), { performance.mark('clackworks-first-frame'); });
// clang-format on

// A page cannot close itself: once the game has quit (and saved), a tap starts it again.
// clang-format off
EM_JS(void, OfferRestart, (), {
  const status = document.getElementById('status');
  if (status) status.textContent = 'Saved. Tap to play again.';
  window.addEventListener('pointerdown', () => location.reload(), {once: true});
});
// clang-format on

}  // namespace

std::unique_ptr<WebPage> WebPage::Open(World& world, std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.antialias = false;  // the renderer multisamples its own target by quality level
  attributes.premultipliedAlpha = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  attributes.enableExtensionsByDefault = true;  // float render targets for the HDR scene
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    if (error) *error = "this browser has no WebGL 2";
    return nullptr;
  }
  return std::unique_ptr<WebPage>(new WebPage(world, static_cast<int>(context)));
}

WebPage::WebPage(World& world, int context)
    : world_(world), context_(context), saves_(world.Get<SaveStore>().FilePath()) {}

WebPage::~WebPage() {
  world_.SetRenderer(nullptr);
  emscripten_webgl_destroy_context(context_);
}

void WebPage::Start() {
  world_.SetRenderer(&renderer_);
  world_.Get<Haptics>().SetBackend(std::make_unique<WebVibration>());
  FitCanvas();
  Listen();
  emscripten_set_main_loop_arg([](void* page) { static_cast<WebPage*>(page)->Frame(); }, this, 0, false);
}

void WebPage::FitCanvas() {
  glm::dvec2 css{0};
  emscripten_get_element_css_size(kCanvas, &css.x, &css.y);
  const glm::ivec2 backing = CanvasBackingSize(css, emscripten_get_device_pixel_ratio());
  cssSize_ = css;
  if (backing != backing_) {
    backing_ = backing;
    emscripten_set_canvas_element_size(kCanvas, backing.x, backing.y);
  }
  world_.App().screenWidth = backing_.x;
  world_.App().screenHeight = backing_.y;
  if (css.x > 0) world_.App().screenDpi = static_cast<float>(kCssPixelsPerInch * backing_.x / css.x);
}

glm::vec2 WebPage::PointerPixels(double cssX, double cssY) const {
  return CanvasPointerPixels({cssX, cssY}, cssSize_, backing_);
}

void WebPage::Frame() {
  FitCanvas();
  // A target of 30 frames a second draws every second animation frame of a 60 Hz display.
  const int target = world_.App().targetFrameRate;
  const int interval = target > 0 ? std::max(1, static_cast<int>(std::lround(60.0 / target))) : 1;
  if (interval != swapInterval_) {
    swapInterval_ = interval;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
  }
  const double now = emscripten_get_now();
  const bool first = lastFrameMs_ < 0;
  const double elapsedMs = first ? 0 : now - lastFrameMs_;
  lastFrameMs_ = now;
  world_.Step(elapsedMs / 1000.0);
  if (first) MarkFirstFrame();
  saves_.AfterCallback();
  if (world_.App().quitting) {  // Esc, say: the frames stop
    emscripten_cancel_main_loop();
    world_.SetRenderer(nullptr);
    world_.Get<Haptics>().SetBackend(nullptr);
    OfferRestart();
  }
}

void WebPage::SetFocus(bool focused) {
  world_.SetFocus(focused);
  saves_.AfterCallback();
}

}  // namespace platform
