#pragma once
// BurstField: one-shot bursts of particles and a growing ring, kept as packed data of the world
// rather than as an object and a few components per emitter. A burst costs its records while
// it lives and nothing each frame: where a particle is, its colour, its size and the ring's
// size all follow from the time since it began, worked out only when the renderer asks.
//
//   auto look = std::make_shared<BurstLook>();      // authored once, shared by every burst
//   look->particles.push_back({.count = 9, ...});
//   BurstField::Id id = field.Begin(look, transform, clock);  // the ring starts growing now
//   field.Spawn(id, clock, random);    // the particles, from where the transform stands now
//   field.Remove(id);                  // gone at once
//
// The Burst component (burst.h) does this for an object; see it for when each step happens.
// Particles are simulated in world space: they fly from their spawn point with their start
// velocity under `gravityModifier` times ParticleSystem::kGravity, and live while their age is
// below their lifetime (a particle is shown on the frame it is spawned, whatever its lifetime).
// The ring is drawn around the transform as it stands when drawn. The transform must outlive
// the burst: remove the burst first.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/curve.h"
#include "platform/core/frame_time.h"
#include "platform/core/random_generator.h"
#include "platform/render/particle_system.h"

namespace platform {

class Transform;

// One emitter of a burst: `count` particles at once. Of the main module the start values and the
// gravity modifier are read (duration, loop, simulation space, play on awake and the cap are not:
// a burst spawns once, in world space).
struct BurstParticles {
  int count = 0;
  ParticleSystem::MainModule main;
  ParticleSystem::ShapeModule shape;
  ParticleSystem::ColorOverLifetimeModule colorOverLifetime;
  ParticleSystem::SizeOverLifetimeModule sizeOverLifetime;
};

// A closed loop of `points` points around the object in its own x-z plane (turned by `rotation`),
// scaled by `scale` over normalised time 0 .. 1 of `seconds`, drawn as a strip of `width` world
// units; no ring while `points` is 0.
struct BurstRing {
  int points = 0;
  float radius = 1;
  float width = 0.1f;
  glm::vec4 color{1};
  Curve scale = Curve::Constant(1);
  float seconds = 1;
  glm::quat rotation{1, 0, 0, 0};
};

struct BurstLook {
  std::vector<BurstParticles> particles;  // spawned in this order
  BurstRing ring;
};

// What the renderer draws of the bursts at a moment: camera-facing discs and camera-facing
// strips through points (a strip's points are `first` .. `first + count` of the points list).
struct BurstDot {
  glm::vec3 centre;
  float size;
  glm::vec4 color;
};
struct BurstStrip {
  std::uint32_t first;
  std::uint32_t count;
  float width;
  glm::vec4 color;
};

class BurstField {
 public:
  using Id = std::uint64_t;  // 0 is no burst

  // A burst of `look` around `at` begins: its ring grows from this frame on; its particles
  // wait for Spawn.
  Id Begin(std::shared_ptr<const BurstLook> look, const Transform& at, const FrameTime& clock);
  // Spawns the particles of burst `id` from where its transform stands (once; later calls, and
  // ids that are gone, do nothing).
  void Spawn(Id id, const FrameTime& clock, RandomGenerator& random);
  // Removes burst `id`; an id that is gone (or 0) is ignored.
  void Remove(Id id);
  // Bursts begun and not removed.
  std::size_t Count() const { return bursts_.size() - removed_; }

  // The live particles and rings at scaled time `now`, written over `dots`, `strips` and
  // `points` (whose storage a caller that draws every frame keeps).
  void DotsInto(double now, std::vector<BurstDot>& dots) const;
  void StripsInto(double now, std::vector<BurstStrip>& strips, std::vector<glm::vec3>& points) const;

 private:
  // A spawned particle: what its age does not change.
  struct Spark {
    glm::vec3 position;  // world, at spawn
    float lifetime;
    glm::vec3 velocity;  // world, at spawn
    float startSize;
  };
  struct Record {
    Id id = 0;
    std::shared_ptr<const BurstLook> look;
    const Transform* at = nullptr;
    double began = 0;         // scaled time of Begin: the ring's time 0
    double spawned = 0;       // scaled time of Spawn: the particles' age 0
    std::uint32_t first = 0;  // its sparks in sparks_, by emitter in look order
    std::uint32_t count = 0;
    bool hasSparks = false;
    bool removed = false;
  };
  Record* Find(Id id);
  // Drops removed records (and their sparks) once they are half of the list, keeping the order.
  void CloseUp();

  std::vector<Record> bursts_;  // in the order begun, so by id
  std::vector<Spark> sparks_;
  std::vector<Spark> scratch_;  // the close-up's copy, kept for its storage
  std::size_t removed_ = 0;
  Id nextId_ = 1;
};

}  // namespace platform
