#pragma once
// Burst: shows `look` once around its object, as a burst of the world's BurstField (packed data,
// no emitter objects). Like a particle system that plays on awake: each enable begins a burst
// (its ring from that frame), whose particles spawn on the component's first Update after it,
// from where the object then stands, drawing from the world's random generator in the same
// order a particle system would. Disabling or destroying the component removes its burst.
// Between its spawn and the next enable the component is out of the Update step: a frame with
// many live bursts does not visit them.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/burst_field.h"

namespace platform {

class Burst : public Component {
 public:
  Burst() = default;
  // A copy shares the look, not the burst.
  Burst(const Burst& other) : Component(other), look(other.look) {}

  std::shared_ptr<const BurstLook> look;

  // The burst shown now; 0 when there is none.
  BurstField::Id Shown() const { return id_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Drop(); }
  void OnDestroy() override { Drop(); }

 private:
  void Drop();

  BurstField::Id id_ = 0;
  bool spawnDue_ = false;
  bool leftUpdates_ = false;  // spares a rejoin's search at each burst's first enable
};

}  // namespace platform
