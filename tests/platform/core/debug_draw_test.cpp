/*
 * Checks that debug shapes become coloured line segments, transformed by the matrix set at the
 * time, and that stepping a frame empties the list.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/debug_draw.h"
#include "tests/support/headless_world.h"

using namespace platform;

TEST(DebugDrawTest, ShapesAreRecordedUnderTheCurrentMatrixAndClearedAfterTheFrame) {
  testing_support::HeadlessWorld world;
  DebugDraw& draw = world.Get<DebugDraw>();
  draw.SetMatrix(glm::translate(glm::mat4(1), glm::vec3(10, 0, 0)));
  draw.SetColor({1, 0, 0, 1});
  draw.Line({0, 0, 0}, {0, 1, 0});
  ASSERT_EQ(draw.Lines().size(), 1u);
  EXPECT_EQ(draw.Lines()[0].from, glm::vec3(10, 0, 0));
  EXPECT_EQ(draw.Lines()[0].color, glm::vec4(1, 0, 0, 1));

  draw.WireCube({0, 0, 0}, {2, 2, 2});
  // A cube adds its 12 edges, so the sphere's lines start at index 13, where the loop below
  // begins.
  EXPECT_EQ(draw.Lines().size(), 1u + 12u);
  draw.WireSphere({0, 0, 0}, 1);
  EXPECT_EQ(draw.Lines().size(), 13u + 3u * DebugDraw::kSphereSegments);
  for (std::size_t i = 13; i < draw.Lines().size(); ++i)
    EXPECT_NEAR(glm::length(draw.Lines()[i].from - glm::vec3(10, 0, 0)), 1.0f, 1e-5f);

  world.Frames(1);
  EXPECT_TRUE(draw.Lines().empty());
}
