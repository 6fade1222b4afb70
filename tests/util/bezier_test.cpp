/*
 * Checks Bezier::Quad against the weights (1-t)², 2t(1-t) and t², both inside and outside the
 * range 0 to 1.
 */
#include "util/bezier.h"

#include <gtest/gtest.h>

namespace clackworks {
namespace {

TEST(Bezier, QuadPassesThroughItsEndsAndExtrapolatesOutsideZeroToOne) {
  const glm::vec3 p0(0, 0, 0), p1(4, 8, -2), p2(8, 0, 4);
  const struct {
    float t;
    glm::vec3 expected;
  } cases[] = {
      {0.0f, p0},
      {1.0f, p2},
      {0.5f, 0.25f * p0 + 0.5f * p1 + 0.25f * p2},
      {0.25f, {2, 3, -0.5f}},              // 0.5625 p0 + 0.375 p1 + 0.0625 p2
      {2.0f, p0 - 4.0f * p1 + 4.0f * p2},  // t is not clamped
      {-1.0f, 4.0f * p0 - 4.0f * p1 + p2},
  };
  // Exact comparison works because the points and weights are small binary fractions: t = 0.25
  // gives y = 0.375 * 8 = 3 without rounding.
  for (const auto& c : cases) EXPECT_EQ(Bezier::Quad(p0, p1, p2, c.t), c.expected) << "t = " << c.t;
}

}  // namespace
}  // namespace clackworks
