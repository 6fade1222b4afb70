#include "platform/core/random_generator.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = (54u << 1) | 1u;  // the stream; any odd number serves
constexpr std::uint32_t kValueMax = (1u << 24) - 1;    // floats hold 24 bits exactly

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
  state_ = 0;
  NextUInt();
  state_ += seed;
  NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomGenerator::Value() {
  // 24 random bits over 2^24 - 1, so that 0 and 1 are both reachable.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kValueMax);
}

float RandomGenerator::Range(float a, float b) {
  float t = Value();
  if (t == 1.0f) return b;
  float r = a + (b - a) * t;
  return std::clamp(r, std::min(a, b), std::max(a, b));
}

int RandomGenerator::Range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  // Reject the low values that would make some results more likely than others.
  std::uint32_t threshold = (0u - span) % span;
  std::uint32_t r;
  do {
    r = NextUInt();
  } while (r < threshold);
  return static_cast<int>(static_cast<std::int64_t>(a) + r % span);
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
  // Rejection from the square: plain arithmetic, so the same on every platform.
  for (;;) {
    glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 RandomGenerator::OnUnitSphere() {
  for (;;) {
    glm::vec3 p = InsideUnitSphere();
    float lengthSquared = glm::dot(p, p);
    if (lengthSquared > 1e-8f) return p / std::sqrt(lengthSquared);
  }
}

}  // namespace platform
