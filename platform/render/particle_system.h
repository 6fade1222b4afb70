#pragma once
// ParticleSystem: CPU particles, simulated in Update with the scaled frame time and drawn as
// camera-facing quads with the renderer's material. Spawn variation draws from the world's
// random generator, so a seeded world repeats its particles exactly.
//
// Modules (public fields, like authored values):
//   main               duration, loop, start lifetime / speed / size / colour, gravity,
//                      simulation space, play on awake, particle cap
//   emission           on/off, rate over time x rateOverTimeMultiplier, bursts
//   shape              where particles start and which way they fly (sphere, cone, circle)
//   colorOverLifetime  start colour x a gradient over the particle's age / lifetime
//   sizeOverLifetime   start size x a curve over the particle's age / lifetime
//
// Play() starts emitting; Stop() stops emitting and lets live particles finish their lifetime;
// Clear() removes them; Emit(n) spawns n at once whatever the state. Turning the emission module
// off also stops new particles without touching live ones.
//
// Nobody reads most particles most frames (a headless run never does), so a system does what
// reading needs when it is read (drawn, bounded, counted):
//   - colour and size follow from a particle's age alone: worked out when read;
//   - while every particle has the same age (one burst, say) the frames' steps wait (kept as
//     runs of equal frame times) and are run over each particle when it is read or before more
//     are spawned: the same sums in the same order, so the same particles. The common age tells
//     at which step the last of them dies without visiting them, so a burst nobody reads is
//     never stepped at all.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/curve.h"
#include "platform/core/random_generator.h"
#include "platform/render/gradient.h"
#include "platform/render/renderer.h"

namespace platform {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Sphere, Cone, Circle };

// A start value: a constant, or a uniform draw between two values for each particle.
struct ParticleRange {
  float min = 0;
  float max = 0;
  ParticleRange() = default;
  ParticleRange(float value) : min(value), max(value) {}
  ParticleRange(float lo, float hi) : min(lo), max(hi) {}
  // A constant draws nothing from the generator.
  float Draw(RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle, in [0, duration)
  int count = 0;
};

struct Particle {
  glm::vec3 position{0};  // in the simulation space
  glm::vec3 velocity{0};
  float size = 1;
  glm::vec4 color{1};
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  glm::vec4 startColor{1};
};

class ParticleSystem : public Renderer {
 public:
  // World gravity that gravityModifier scales, in units per second squared.
  static constexpr glm::vec3 kGravity{0, -9.81f, 0};

  struct MainModule {
    float duration = 5;  // seconds of one cycle; at least 0.01
    bool loop = true;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    glm::vec4 startColor{1};
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool playOnAwake = true;  // Play() each time it is enabled
    int maxParticles = 1000;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second, times the multiplier
    float rateOverTimeMultiplier = 1;
    std::vector<ParticleBurst> bursts;
  };
  // Shapes in the object's own space. Sphere: anywhere in the ball, flying outward. Cone: from a
  // disc of `radius` in the x-y plane, flying along +z spread up to `angle` degrees at the rim.
  // Circle: from the disc of `radius` in the x-y plane, flying outward in that plane. Off: from
  // the centre along +z.
  struct ShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1;
    float angle = 25;
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    Curve size = Curve::Constant(1);
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;

  // From a stop (or a finished cycle) restarts at time 0; while playing does nothing.
  void Play();
  void Stop();
  void Clear();
  // Spawns up to `count` particles now (fewer at the particle cap).
  void Emit(int count);
  // Advances by `seconds` as a frame would (Update does this with the frame time).
  void Simulate(float seconds);

  // Playing from Play() until Stop(), or until a non-looping cycle is over and its last
  // particle gone.
  bool IsPlaying() const { return playing_; }
  // Playing and inside the cycle (a non-looping system stops emitting at its duration).
  bool IsEmitting() const;
  int ParticleCount() const;
  // Seconds into the current cycle.
  float Time() const { return time_; }

  // Colour and size as of the particles' current age.
  const std::vector<Particle>& Particles() const;
  // Carries particle positions to world space: the object's matrix for local simulation,
  // identity for world simulation.
  glm::mat4 SimulationToWorld() const;
  Bounds WorldBounds() const override;

  void OnEnable() override;
  void Update() override;

 private:
  // Frames of the same length in a row, waiting to be stepped.
  struct WaitingRun {
    float seconds = 0;
    int frames = 0;
  };
  static constexpr int kWaitingRuns = 4;

  float Duration() const;
  // Gravity in the simulation space, per second squared.
  glm::vec3 Gravity() const;
  // Ages by a frame's `seconds`: waits when it may, else catches up and ages every particle.
  void Age(float seconds);
  // Runs the waiting steps over every particle.
  void CatchUp() const;
  // Emission over the cycle interval [from, to): rate and bursts.
  void EmitOver(float from, float to);
  void ReserveForCycle();
  // Spawns `count` particles one after another, stopping at the cap.
  void SpawnMany(std::int64_t count);
  // Colour and size of every particle from its age, when they are out of date.
  void UpdateLooks() const;

  // Mutable for what reading brings up to date: the waiting steps, colour and size.
  mutable std::vector<Particle> particles_;
  mutable bool looksStale_ = false;  // some particle aged or was born since the looks were set
  mutable int waitingRuns_ = 0;
  std::array<WaitingRun, kWaitingRuns> waiting_{};
  glm::vec3 waitingGravity_{0};  // the same for every waiting step
  // While oneAge_: every particle's age is commonAge_, and the last dies once it reaches the
  // longest lifetime (never, with a lifetime that is not a number).
  bool oneAge_ = false;
  bool undying_ = false;
  float commonAge_ = 0;
  float longestLifetime_ = 0;
  bool playing_ = false;
  bool cycleDone_ = false;  // a non-looping cycle has reached its duration
  float time_ = 0;
  float emitCarry_ = 0;  // fraction of a particle owed by the rate
};

// One particle as an emitter spawns it, of age 0 and in the emitter's own space: where `shape`
// puts it and which way it flies, then its lifetime, speed and size, drawn from `random` in that
// order (what a seeded world repeats). Particle systems and bursts (burst_field.h) spawn through
// it, so the two draw alike.
Particle SpawnParticle(const ParticleSystem::MainModule& main, const ParticleSystem::ShapeModule& shape,
                       RandomGenerator& random);

}  // namespace platform
