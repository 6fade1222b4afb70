#pragma once
// HeadlessView: a GL context with no display (SDL's offscreen driver) and a renderer drawing
// into it, for screenshots, tests and benchmarks. It sets the world's screen size to its own,
// takes the renderer slot of the world only while it draws, and reads the finished picture back.
//
//   std::string error;
//   auto view = HeadlessView::Create(540, 960, &error);   // nullptr + reason without GL
//   view->Frame(world);                                   // one world frame, rendered here
//   RgbaImage picture = view->Read();
#include <memory>
#include <string>

#include "platform/render/opengl/gl_renderer.h"
#include "platform/window/screenshot.h"
#include "platform/window/window.h"

namespace platform {

class HeadlessView {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  static std::unique_ptr<HeadlessView> Create(int width, int height, std::string* error = nullptr);
  ~HeadlessView();
  HeadlessView(const HeadlessView&) = delete;
  HeadlessView& operator=(const HeadlessView&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  GlRenderer& Renderer() { return *renderer_; }

  // Steps the world one frame of `seconds`, drawn here (the frame's step 10).
  void Frame(World& world, double seconds = kFrameSeconds);
  // Draws the world as it stands, without stepping it.
  void Draw(World& world);
  // The picture drawn last.
  RgbaImage Read() const;

 private:
  HeadlessView() = default;
  void Prepare(World& world) const;

  int width_ = 0, height_ = 0;
  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
};

// Renders one frame of `world` (a step of 1/60 s) offscreen at width x height and writes it as
// a PNG. False with a one-line reason when there is no GL or the file cannot be written.
bool RenderHeadlessScreenshot(World& world, const std::filesystem::path& path, int width, int height,
                              std::string* error = nullptr);

}  // namespace platform
