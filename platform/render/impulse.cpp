/*
 * Turns each impulse into a fading pair of sine waves and sums them over the channel.
 * GenerateImpulse stamps a new impulse with the channel's clock, and the listener evaluates the
 * sum at that same clock. Nothing is stepped per frame: an impulse's offset follows from its age
 * alone. Finished impulses stay in the list, adding zero, until the next Add drops them.
 */
#include "platform/render/impulse.h"

#include <cmath>
#include <numbers>

#include "platform/core/random_generator.h"
#include "platform/core/space.h"
#include "platform/core/world.h"

namespace platform {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kSideFrequencyRatio = 1.7f;  // a second, faster wobble sideways
constexpr float kSideShare = 0.5f;
}  // namespace

glm::vec3 Impulse::OffsetAt(double time) const {
  // Subtracted in double, so a large world time costs the small age no precision.
  const double age = time - startTime;
  if (age < 0 || age >= decayTime) return glm::vec3(0);
  const float u = static_cast<float>(age);
  const float fade = 1.0f - u / decayTime;
  // Squaring makes the fade level off at the end: amplitude 0.25 at half the decay time leaves
  // 0.0625.
  const float envelope = amplitude * fade * fade;
  const float w = kTwoPi * frequency;
  return envelope * (direction * std::sin(w * u) +
                     side * (kSideShare * std::sin(kSideFrequencyRatio * w * u + sidePhase)));
}

void ImpulseChannel::Add(const Impulse& impulse) {
  const double now = Now();
  std::erase_if(impulses_, [&](const Impulse& i) { return i.IsOver(now); });
  impulses_.push_back(impulse);
}

glm::vec3 ImpulseChannel::OffsetAt(double time) const {
  glm::vec3 sum{0};
  for (const Impulse& impulse : impulses_) sum += impulse.OffsetAt(time);
  return sum;
}

int ImpulseChannel::RunningCount() const {
  const double now = Now();
  int count = 0;
  for (const Impulse& impulse : impulses_) count += impulse.IsOver(now) ? 0 : 1;
  return count;
}

double ImpulseChannel::Now() const { return world_->Clock().time; }

void ImpulseSource::GenerateImpulse(float force) {
  // Written as !(decayTime > 0) so that NaN is turned away too.
  if (!std::isfinite(force) || force == 0 || !(decayTime > 0) || !std::isfinite(amplitude)) return;
  RandomGenerator& random = world().Get<RandomGenerator>();
  ImpulseChannel& channel = world().Get<ImpulseChannel>();

  Impulse impulse;
  impulse.startTime = channel.Now();
  impulse.amplitude = amplitude * force;
  impulse.frequency = frequency;
  impulse.decayTime = decayTime;
  impulse.direction = NormalizeOrZero(defaultVelocity);
  if (impulse.direction == glm::vec3(0)) impulse.direction = kUp;
  // A random direction perpendicular to the main one.
  glm::vec3 side = NormalizeOrZero(glm::cross(impulse.direction, random.OnUnitSphere()));
  // A random direction parallel to the main one has a zero cross product, so kRight is tried
  // instead.
  impulse.side = side == glm::vec3(0) ? NormalizeOrZero(glm::cross(impulse.direction, kRight)) : side;
  // Drawn after the sphere direction: swapping the two draws would change the shake a seed gives.
  impulse.sidePhase = random.Range(0.0f, kTwoPi);
  channel.Add(impulse);
}

glm::vec3 ImpulseListener::Offset() const {
  const ImpulseChannel* channel = world().Find<ImpulseChannel>();
  return channel ? gain * channel->OffsetAt(channel->Now()) : glm::vec3(0);
}

}  // namespace platform
