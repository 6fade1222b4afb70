#pragma once
// Component-wise closeness of two vectors, one expectation per component (a failure names the
// axis).
#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace testing_support {

template <glm::length_t N>
void ExpectNear(glm::vec<N, float> actual, glm::vec<N, float> expected, float tolerance = 1e-4f) {
  for (glm::length_t i = 0; i < N; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

}  // namespace testing_support
