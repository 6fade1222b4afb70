#pragma once
// Camera shake by impulses. An ImpulseSource (on an explosion, say) sends an impulse into the
// world's ImpulseChannel; an ImpulseListener (beside a CameraRig) sums the impulses running now
// into a position offset, which the rig adds to the camera.
//
// One impulse of force f shakes with amplitude = source amplitude x f, oscillating at
// `frequency` mainly along `defaultVelocity`, under an envelope (1 - age / decayTime)^2: it
// fades smoothly and is exactly zero from `decayTime` on. The shake's sideways direction and
// phase are drawn from the world's random generator, so a seeded world shakes the same way.
// Ages count scaled time.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace platform {

class World;

struct Impulse {
  double startTime = 0;  // scaled world time
  float amplitude = 0;
  float frequency = 0;
  float decayTime = 0;
  glm::vec3 direction{0, -1, 0};  // unit, the main axis of the shake
  glm::vec3 side{1, 0, 0};        // unit, perpendicular to direction
  float sidePhase = 0;            // radians

  glm::vec3 OffsetAt(double time) const;  // zero before the start and from the decay on
  bool IsOver(double time) const { return time - startTime >= decayTime; }
};

// The world's running impulses (a service: world.Get<ImpulseChannel>()).
class ImpulseChannel {
 public:
  explicit ImpulseChannel(World& world) : world_(&world) {}
  void Add(const Impulse& impulse);
  glm::vec3 OffsetAt(double time) const;  // the sum of every running impulse
  int RunningCount() const;               // impulses not yet over now
  double Now() const;

 private:
  World* world_;
  std::vector<Impulse> impulses_;
};

class ImpulseSource : public Component {
 public:
  float amplitude = 0.25f;              // world units at force 1
  float frequency = 12;                 // oscillations per second
  float decayTime = 0.5f;               // seconds until the shake is exactly zero
  glm::vec3 defaultVelocity{0, -1, 0};  // main direction of the shake

  void GenerateImpulse() { GenerateImpulse(1.0f); }
  // A force of zero or not finite, or a decay time of zero or less, sends nothing; a negative
  // force shakes the other way first.
  void GenerateImpulse(float force);
};

class ImpulseListener : public Component {
 public:
  float gain = 1;

  // The shake offset of this frame, times `gain`.
  glm::vec3 Offset() const;
};

}  // namespace platform
