/*
 * Stores bursts as records sorted by id, each pointing at its own run in one shared spark array.
 * Begin appends a record, Spawn appends that record's run, and Remove marks the record and at
 * times compacts both arrays. The drawing methods work from age alone and change nothing in the
 * field. A Record pointer holds only until the next Begin or CloseUp, which may move the list.
 */
#include "platform/render/burst_field.h"

#include <algorithm>

#include "platform/core/space.h"
#include "platform/core/transform.h"

namespace platform {

BurstField::Id BurstField::Begin(std::shared_ptr<const BurstLook> look, const Transform& at,
                                 const FrameTime& clock) {
  if (!look) return 0;
  Record record;
  // Ids only grow and records are appended, so bursts_ stays sorted by id; the binary search in
  // Find depends on that.
  record.id = nextId_++;
  record.look = std::move(look);
  record.at = &at;
  record.began = clock.time;
  bursts_.push_back(std::move(record));
  return bursts_.back().id;
}

BurstField::Record* BurstField::Find(Id id) {
  const auto found = std::lower_bound(bursts_.begin(), bursts_.end(), id,
                                      [](const Record& record, Id wanted) { return record.id < wanted; });
  return found != bursts_.end() && found->id == id && !found->removed ? &*found : nullptr;
}

void BurstField::Spawn(Id id, const FrameTime& clock, RandomGenerator& random) {
  Record* record = Find(id);
  if (!record || record->hasSparks) return;
  record->hasSparks = true;
  record->spawned = clock.time;
  // Runs lie in the order of Spawn calls, which may differ from id order, so each record keeps its
  // own start.
  record->first = static_cast<std::uint32_t>(sparks_.size());
  // Where the object stands, asked once for the whole burst, as a particle system asks.
  const glm::mat4& toWorld = record->at->LocalToWorld();
  const glm::quat rotation = record->at->Rotation();
  for (const BurstParticles& emitter : record->look->particles)
    for (int i = 0; i < emitter.count; ++i) {
      const Particle p = SpawnParticle(emitter.main, emitter.shape, random);
      // The position takes the whole matrix, scale included, while the velocity is only rotated: a
      // scaled object spreads the spawn points but leaves the speeds alone.
      sparks_.push_back(
          {glm::vec3(toWorld * glm::vec4(p.position, 1)), p.lifetime, rotation * p.velocity, p.startSize});
    }
  record->count = static_cast<std::uint32_t>(sparks_.size()) - record->first;
}

void BurstField::Remove(Id id) {
  Record* record = Find(id);
  if (!record) return;
  record->removed = true;
  record->look.reset();
  record->at = nullptr;
  ++removed_;
  CloseUp();
}

void BurstField::CloseUp() {
  // Waiting for half keeps the copying in proportion to the removals: with three bursts the first
  // removal returns here (2 < 3), the second compacts (4 >= 3).
  if (removed_ * 2 < bursts_.size()) return;
  scratch_.clear();
  std::size_t kept = 0;
  for (Record& record : bursts_) {
    if (record.removed) continue;
    const auto first = static_cast<std::ptrdiff_t>(record.first);
    if (record.hasSparks) {
      scratch_.insert(scratch_.end(), sparks_.begin() + first, sparks_.begin() + first + record.count);
      // The run is already copied, so its start is the new size less its count: 4 sparks added
      // after 9 give 13 - 4 = 9.
      record.first = static_cast<std::uint32_t>(scratch_.size()) - record.count;
    }
    bursts_[kept++] = std::move(record);
  }
  bursts_.resize(kept);
  sparks_.swap(scratch_);
  removed_ = 0;
}

void BurstField::DotsInto(double now, std::vector<BurstDot>& dots) const {
  dots.clear();
  for (const Record& record : bursts_) {
    if (record.removed || !record.hasSparks) continue;
    const auto age = static_cast<float>(now - record.spawned);
    const Spark* spark = sparks_.data() + record.first;
    for (const BurstParticles& emitter : record.look->particles) {
      const glm::vec3 gravity = ParticleSystem::kGravity * emitter.main.gravityModifier;
      // Walks the run by the counts Spawn used, so a look's particles must not change while a
      // burst shows it. The pointer advances in the loop header, which keeps later sparks in step
      // when a dead one is skipped.
      for (int i = 0; i < emitter.count; ++i, ++spark) {
        if (age > 0 && age >= spark->lifetime) continue;
        const float t = spark->lifetime > 0 ? age / spark->lifetime : 1.0f;
        const glm::vec4 color = emitter.colorOverLifetime.enabled
                                    ? emitter.main.startColor * emitter.colorOverLifetime.color.Evaluate(t)
                                    : emitter.main.startColor;
        const float size = emitter.sizeOverLifetime.enabled
                               ? spark->startSize * emitter.sizeOverLifetime.size.Evaluate(t)
                               : spark->startSize;
        dots.push_back({spark->position + spark->velocity * age + 0.5f * gravity * age * age, size, color});
      }
    }
  }
}

void BurstField::StripsInto(double now, std::vector<BurstStrip>& strips,
                            std::vector<glm::vec3>& points) const {
  strips.clear();
  points.clear();
  for (const Record& record : bursts_) {
    if (record.removed) continue;
    const BurstRing& ring = record.look->ring;
    const auto age = static_cast<float>(now - record.began);
    if (ring.points <= 0 || age >= ring.seconds) continue;
    const float radius = ring.radius * ring.scale.Evaluate(ring.seconds > 0 ? age / ring.seconds : 1.0f);
    const glm::mat4& toWorld = record.at->LocalToWorld();
    const auto first = static_cast<std::uint32_t>(points.size());
    for (const glm::vec2 unit : UnitCirclePoints(ring.points))
      points.push_back(
          glm::vec3(toWorld * glm::vec4(ring.rotation * glm::vec3(radius * unit.x, 0, radius * unit.y), 1)));
    points.push_back(points[first]);  // the closing segment
    // The count comes from the list's growth, so it takes in the repeated first point.
    strips.push_back({first, static_cast<std::uint32_t>(points.size()) - first, ring.width, ring.color});
  }
}

}  // namespace platform
