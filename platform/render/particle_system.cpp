#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/core/world.h"

namespace platform {
namespace {

// Keeps the cycle loop in Simulate finite: with a duration of 0, subtracting it would never bring
// the time below the end.
constexpr float kMinimumDuration = 0.01f;

struct SpawnPoint {
  glm::vec3 position;
  glm::vec3 direction;
};

float LifeFraction(const Particle& p) { return p.lifetime > 0 ? p.age / p.lifetime : 1.0f; }

// One frame of a particle's life; false once its lifetime is over (it is then dropped).
bool AgeOneFrame(Particle& p, float seconds, glm::vec3 gravity) {
  p.age += seconds;
  if (p.age >= p.lifetime) return false;
  p.velocity += gravity * seconds;
  p.position += p.velocity * seconds;
  return true;
}

glm::vec3 OutwardOr(glm::vec3 v, glm::vec3 fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

SpawnPoint ShapePoint(const ParticleSystem::ShapeModule& shape, RandomGenerator& random) {
  if (!shape.enabled) return {glm::vec3(0), glm::vec3(0, 0, 1)};
  switch (shape.shapeType) {
    case ParticleShapeType::Sphere: {
      const glm::vec3 p = random.InsideUnitSphere();
      // The fallback direction is drawn even when it goes unused, so making it conditional would
      // change the random sequence of a seeded world.
      return {p * shape.radius, OutwardOr(p, random.OnUnitSphere())};
    }
    case ParticleShapeType::Circle: {
      const glm::vec2 p = random.InsideUnitCircle();
      glm::vec2 dir = glm::length(p) > 1e-6f ? glm::normalize(p) : glm::vec2(1, 0);
      return {glm::vec3(p * shape.radius, 0), glm::vec3(dir, 0)};
    }
    case ParticleShapeType::Cone: {
      const glm::vec2 p = random.InsideUnitCircle();
      const float spread = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f));
      // The tilt grows from the centre of the disc to its rim: with an angle of 45, a centre point
      // flies along +z and a rim point leans the full 45 degrees.
      const glm::vec3 dir = glm::normalize(glm::vec3(p * std::sin(spread), std::cos(spread)));
      return {glm::vec3(p * shape.radius, 0), dir};
    }
  }
  return {glm::vec3(0), glm::vec3(0, 0, 1)};
}

}  // namespace

Particle SpawnParticle(const ParticleSystem::MainModule& main, const ParticleSystem::ShapeModule& shape,
                       RandomGenerator& random) {
  const SpawnPoint at = ShapePoint(shape, random);
  Particle p;
  p.lifetime = main.startLifetime.Draw(random);
  const float speed = main.startSpeed.Draw(random);
  p.startSize = main.startSize.Draw(random);
  p.startColor = main.startColor;
  p.position = at.position;
  p.velocity = at.direction * speed;
  return p;
}

float ParticleSystem::Duration() const { return std::max(main.duration, kMinimumDuration); }

bool ParticleSystem::IsEmitting() const { return playing_ && !cycleDone_; }

void ParticleSystem::Play() {
  // After a finished cycle this falls through and restarts even while old particles live; they are
  // kept, and only the clock and the carry are reset.
  if (playing_ && !cycleDone_) return;
  playing_ = true;
  cycleDone_ = false;
  time_ = 0;
  emitCarry_ = 0;
  ReserveForCycle();
}

// Room for what one cycle emits (its bursts and its rate), so the list does not grow particle
// by particle while the system plays.
void ParticleSystem::ReserveForCycle() {
  // Summed as a double so that a huge rate is cut to the cap before the conversion to an integer.
  // The default values give 1 + 10 * 5 = 51 places.
  double count = 1;
  for (const ParticleBurst& burst : emission.bursts) count += std::max(burst.count, 0);
  const double rate = static_cast<double>(emission.rateOverTime) * emission.rateOverTimeMultiplier;
  if (rate > 0) count += std::ceil(rate * Duration());
  particles_.reserve(
      static_cast<std::size_t>(std::min(count, static_cast<double>(std::max(main.maxParticles, 0)))));
}

void ParticleSystem::Stop() {
  playing_ = false;
  cycleDone_ = false;
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::Update() {
  // A system with nothing alive and nothing more to emit has nothing to do until Play or Emit.
  if (!playing_ && particles_.empty()) return;
  Simulate(static_cast<float>(world().Clock().deltaTime));
}

void ParticleSystem::Emit(int count) { SpawnMany(count); }

void ParticleSystem::Clear() {
  particles_.clear();
  waitingRuns_ = 0;
  oneAge_ = false;
}

int ParticleSystem::ParticleCount() const {
  CatchUp();
  return static_cast<int>(particles_.size());
}

void ParticleSystem::SpawnMany(std::int64_t count) {
  if (count <= 0) return;
  CatchUp();  // the waiting steps are not the newcomers'
  // The newcomers are of age 0: one age with the others only if theirs is 0 too.
  if (particles_.empty()) {
    oneAge_ = true;
    undying_ = false;
    commonAge_ = 0;
    longestLifetime_ = 0;
  } else if (commonAge_ != 0) {
    oneAge_ = false;
  }
  RandomGenerator& random = world().Get<RandomGenerator>();
  // Where the object stands, asked once for the whole batch: spawning moves no transform.
  const bool toWorld = main.simulationSpace == ParticleSimulationSpace::World;
  const glm::mat4 localToWorld = toWorld ? transform().LocalToWorld() : glm::mat4(1);
  const glm::quat rotation = toWorld ? transform().Rotation() : glm::quat(1, 0, 0, 0);
  for (std::int64_t i = 0; i < count; ++i) {
    if (static_cast<std::int64_t>(particles_.size()) >= main.maxParticles) break;  // caught up above
    Particle p = SpawnParticle(main, shape, random);
    if (toWorld) {
      p.position = glm::vec3(localToWorld * glm::vec4(p.position, 1));
      p.velocity = rotation * p.velocity;
    }
    particles_.push_back(p);
    looksStale_ = true;
    if (std::isnan(p.lifetime)) undying_ = true;
    else longestLifetime_ = std::max(longestLifetime_, p.lifetime);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0)) return;
  // Runs before the playing check so that particles finish their lives after Stop, and before
  // emission so that new ones are not aged by the step that made them.
  Age(seconds);
  if (!playing_) return;

  if (!cycleDone_) {
    const float duration = Duration();
    float from = time_, to = time_ + seconds;
    // With duration 5, time 4.9 and a step of 0.3, a looping system emits over [4.9, 5) and then
    // [0, 0.2). A long step may pass through several cycles.
    while (to >= duration) {
      EmitOver(from, duration);
      if (!main.loop) {
        cycleDone_ = true;
        break;
      }
      to -= duration;
      from = 0;
    }
    if (cycleDone_) {
      time_ = duration;
    } else {
      EmitOver(from, to);
      time_ = to;
    }
  }
  if (cycleDone_ && particles_.empty()) playing_ = false;
}

glm::vec3 ParticleSystem::Gravity() const {
  const glm::vec3 gravityWorld = kGravity * main.gravityModifier;
  return main.simulationSpace == ParticleSimulationSpace::World
             ? gravityWorld
             : transform().InverseTransformDirection(gravityWorld);
}

void ParticleSystem::Age(float seconds) {
  if (particles_.empty()) return;
  const glm::vec3 gravity = Gravity();
  if (waitingRuns_ > 0 && gravity != waitingGravity_) CatchUp();
  waitingGravity_ = gravity;
  WaitingRun* last = waitingRuns_ > 0 ? &waiting_[static_cast<std::size_t>(waitingRuns_ - 1)] : nullptr;
  if (last && last->seconds == seconds && last->frames < std::numeric_limits<int>::max()) {
    ++last->frames;
  } else {
    if (waitingRuns_ == kWaitingRuns) CatchUp();
    waiting_[static_cast<std::size_t>(waitingRuns_++)] = {seconds, 1};
  }
  if (oneAge_) {
    commonAge_ += seconds;  // what each particle's age becomes, summed the same way
    if (!undying_ && commonAge_ >= longestLifetime_) Clear();  // the longest lifetime is over too
    return;
  }
  // Without a common age, whether this step ends the last lifetime is known only by taking it.
  CatchUp();
}

void ParticleSystem::CatchUp() const {
  if (waitingRuns_ == 0) return;
  const std::span<const WaitingRun> runs(waiting_.data(), static_cast<std::size_t>(waitingRuns_));
  waitingRuns_ = 0;
  // One pass: each particle takes the waiting steps in order, and the pass closes up over those
  // whose lifetime ends on the way (order kept). Colour and size wait until read.
  Particle* const first = particles_.data();
  const std::size_t count = particles_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Particle p = first[i];
    bool alive = true;
    for (const WaitingRun& run : runs)
      for (int frame = 0; frame < run.frames && alive; ++frame)
        alive = AgeOneFrame(p, run.seconds, waitingGravity_);
    if (alive) first[kept++] = p;
  }
  particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(kept), particles_.end());
  looksStale_ = true;
}

const std::vector<Particle>& ParticleSystem::Particles() const {
  CatchUp();
  UpdateLooks();
  return particles_;
}

void ParticleSystem::UpdateLooks() const {
  if (!looksStale_) return;
  looksStale_ = false;
  // The modules are read once for the whole list.
  const bool colorOver = colorOverLifetime.enabled, sizeOver = sizeOverLifetime.enabled;
  const Gradient gradient = colorOverLifetime.color;
  const Curve::Reader size(sizeOverLifetime.size);
  for (Particle& p : particles_) {
    const float t = LifeFraction(p);
    p.color = colorOver ? p.startColor * gradient.Evaluate(t) : p.startColor;
    p.size = sizeOver ? p.startSize * size(t) : p.startSize;
  }
}

void ParticleSystem::EmitOver(float from, float to) {
  if (!emission.enabled) return;
  // The bursts inside the interval, then what the rate owes; spawned in that order.
  std::int64_t count = 0;
  for (const ParticleBurst& burst : emission.bursts)
    if (burst.time >= from && burst.time < to) count += std::max(burst.count, 0);
  const float rate = emission.rateOverTime * emission.rateOverTimeMultiplier;
  if (rate > 0) {
    emitCarry_ += rate * (to - from);
    const int owed = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(owed);
    count += owed;
  }
  SpawnMany(count);
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
  return main.simulationSpace == ParticleSimulationSpace::World ? glm::mat4(1) : transform().LocalToWorld();
}

Bounds ParticleSystem::WorldBounds() const {
  CatchUp();
  UpdateLooks();  // the sizes widen the bounds
  if (particles_.empty()) return {transform().Position(), glm::vec3(0)};
  const glm::mat4 toWorld = SimulationToWorld();
  glm::vec3 lo = glm::vec3(toWorld * glm::vec4(particles_.front().position, 1)), hi = lo;
  float largest = 0;
  for (const Particle& p : particles_) {
    const glm::vec3 at = glm::vec3(toWorld * glm::vec4(p.position, 1));
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
    largest = std::max(largest, std::abs(p.size));
  }
  return Expanded(Bounds::FromMinMax(lo, hi), largest * 0.5f);
}

}  // namespace platform
