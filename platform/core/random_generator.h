#pragma once
// RandomGenerator: a small seedable generator (PCG32, written here so that one seed gives the
// same sequence on every platform and standard library). Float draws include both ends;
// integer draws exclude the upper end.
#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

  // Restarts the sequence: the same seed always gives the same draws.
  void Seed(std::uint64_t seed);

  std::uint32_t NextUInt();  // the raw 32-bit output
  float Value();             // uniform in [0, 1], both ends included
  // Uniform between a and b, both ends included; a > b is fine (the result lies between them).
  float Range(float a, float b);
  // Uniform integer in [a, b), upper end excluded; returns a when b <= a.
  int Range(int a, int b);

  glm::vec2 InsideUnitCircle();  // uniform over the disc, length <= 1
  glm::vec3 InsideUnitSphere();  // uniform over the ball, length <= 1
  glm::vec3 OnUnitSphere();      // uniform direction, length 1

 private:
  std::uint64_t state_ = 0;
};

}  // namespace platform
