/*
 * Renders a world without a visible window. Create opens a headless Window and then builds a
 * GlRenderer for it; Frame steps the world with that renderer attached, Draw renders without
 * stepping, and Read fetches the pixels. These calls make the view's own context current first, so
 * views can be used alternately.
 */
#include "platform/window/headless_view.h"

#include "platform/core/facades.h"

namespace platform {

std::unique_ptr<HeadlessView> HeadlessView::Create(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error)
      *error =
          "a picture needs a positive size, not " + std::to_string(width) + " x " + std::to_string(height);
    return nullptr;
  }
  WindowOptions options;
  options.headless = true;
  options.width = width;
  options.height = height;
  options.resizable = false;
  std::unique_ptr<Window> window = Window::Open(options, error);
  if (!window) return nullptr;
  std::unique_ptr<HeadlessView> view(new HeadlessView());
  // The offscreen surface has the size asked for; read it back to be sure.
  const glm::ivec2 drawable = window->DrawableSize();
  view->width_ = drawable.x > 0 ? drawable.x : width;
  view->height_ = drawable.y > 0 ? drawable.y : height;
  view->window_ = std::move(window);
  // Built after the window, whose GL context it needs.
  view->renderer_ = std::make_unique<GlRenderer>();
  return view;
}

HeadlessView::~HeadlessView() {
  if (!window_) return;
  window_->MakeCurrent();  // the renderer frees its GL objects in its own context
  renderer_.reset();
}

void HeadlessView::Prepare(World& world) const {
  window_->MakeCurrent();
  // Set before stepping or drawing, so the world sees this view's size even if another view used
  // it last.
  world.App().screenWidth = width_;
  world.App().screenHeight = height_;
}

void HeadlessView::Frame(World& world, double seconds) {
  Prepare(world);
  world.SetRenderer(renderer_.get());
  world.Step(seconds);
  // Detached again so that the world holds no pointer to a renderer this view owns and will
  // destroy.
  world.SetRenderer(nullptr);
}

void HeadlessView::Draw(World& world) {
  Prepare(world);
  world.MakeCurrent();
  renderer_->Render(world);
}

RgbaImage HeadlessView::Read() const {
  window_->MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Waits for the drawing to finish before the default framebuffer is read.
  glFinish();
  return ReadFramebuffer(width_, height_);
}

bool RenderHeadlessScreenshot(World& world, const std::filesystem::path& path, int width, int height,
                              std::string* error) {
  std::unique_ptr<HeadlessView> view = HeadlessView::Create(width, height, error);
  if (!view) return false;
  view->Frame(world);
  return WritePng(view->Read(), path, error);
}

}  // namespace platform
