#pragma once
// The game scene drawn headless at a chosen size, for tests that look at its pixels. Skips the
// test where no GL context can be made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/window/headless_view.h"
#include "platform/window/screenshot.h"
#include "tests/content/content_fixture.h"

namespace content_fixture {

class PictureTest : public ::testing::Test {
 protected:
  // The view and the world, with one frame drawn so the screen has the view's size.
  void Open(int width, int height) {
    std::string error;
    view = platform::HeadlessView::Create(width, height, &error);
    if (!view) GTEST_SKIP() << "no GL: " << error;
    world = std::make_unique<GameWorld>();
    view->Frame(*world);
  }
  // The picture after `seconds` more of play.
  platform::RgbaImage Shot(double seconds) {
    world->Seconds(seconds);
    view->Frame(*world);
    return view->Read();
  }
  // The picture of this very moment again: a frame in which no time passes.
  platform::RgbaImage Picture() {
    view->Frame(*world, 0);
    return view->Read();
  }

  std::unique_ptr<platform::HeadlessView> view;
  std::unique_ptr<GameWorld> world;
};

}  // namespace content_fixture
