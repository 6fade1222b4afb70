// The code-drawn sprites: made without painting, painted once when first read, and the picture
// what each shape promises at its centre and corner.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/sprites/sprite_shapes.h"

namespace {

using clackworks::content::PanelStyle;

// `make` is a function rather than a finished sprite, so the test can look at the sprite before
// anything has read its pixels.
struct Shape {
  std::string name;
  std::function<platform::SpriteRef()> make;
  float centreAlpha, cornerAlpha;
};

TEST(SpriteShapes, EachIsPaintedOnFirstReadWithItsPromisedLook) {
  const PanelStyle red{{1, 0, 0, 1}, {1, 1, 1, 0}, 0, 24, 1};
  const Shape shapes[] = {
      {"panel", [&] { return clackworks::content::PanelSprite(96, 64, red); }, 1, 0},
      {"gradient",
       [] {
         return clackworks::content::GradientSprite({1, 1, 1, 1}, {0, 0, 0, 1}, 64);
       },
       1, 1},
      {"glow", [] { return clackworks::content::GlowSprite(64); }, 1, 0},
      {"coin", [] { return clackworks::content::CoinSprite(64); }, 1, 0},
      {"bolt", [] { return clackworks::content::BoltSprite(64); }, 1, 0},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const platform::SpriteRef sprite = shape.make();
    // Has to come before Pixels(), because that read is what paints the sprite.
    EXPECT_TRUE(sprite->rgba.empty()) << "painted when made";
    // Four bytes for a pixel: a 96 x 64 picture takes 24576. The size is asserted before single
    // pixels are read.
    const std::size_t bytes = static_cast<std::size_t>(sprite->width * sprite->height * 4);
    ASSERT_EQ(sprite->Pixels().size(), bytes);
    // Pixel() gives channels from 0 to 1, so 0.02 allows about five steps of a byte.
    EXPECT_NEAR(sprite->Pixel(sprite->width / 2, sprite->height / 2).a, shape.centreAlpha, 0.02f);
    EXPECT_NEAR(sprite->Pixel(0, 0).a, shape.cornerAlpha, 0.02f);
    // The same address shows that Pixels() hands out the sprite's own storage and not a copy.
    EXPECT_EQ(&sprite->Pixels(), &sprite->rgba);
    // The recipe is dropped once it has run, which releases whatever it captured.
    EXPECT_FALSE(sprite->recipe) << "a painted sprite keeps its recipe";
  }
  const platform::SpriteRef panel = clackworks::content::PanelSprite(96, 64, red);
  const glm::vec4 centre = panel->Pixel(48, 2);  // the top row is the unshaded fill
  EXPECT_NEAR(centre.r, 1, 0.01f);
  EXPECT_NEAR(centre.g, 0, 0.01f);
}

TEST(SpriteShapes, ARecipeRunsOnceAndDirectPixelsNeedNone) {
  platform::Sprite sprite;
  sprite.width = sprite.height = 1;
  int runs = 0;
  sprite.recipe = [&](std::vector<std::uint8_t>& rgba) {
    ++runs;
    rgba = {10, 20, 30, 40};
  };
  // This read runs the recipe; the Pixel() call after it must find the stored bytes, leaving
  // `runs` at 1.
  sprite.Pixels();
  EXPECT_EQ(sprite.Pixel(0, 0) * 255.0f, glm::vec4(10, 20, 30, 40));
  EXPECT_EQ(runs, 1);

  // With bytes filled in by hand and no recipe set, reading must leave them as they are.
  platform::Sprite direct;
  direct.width = direct.height = 1;
  direct.rgba = {1, 2, 3, 4};
  EXPECT_EQ(direct.Pixels(), direct.rgba);
}

}  // namespace
