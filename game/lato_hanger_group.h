#pragma once
// LatoHangerGroup: a row of hangers, the unit of acceleration. A tap on the group's collider
// accelerates every hanger for a while (1 s for the first tap, half a second more per further
// tap, at most 3 s with the default GlobalData); a speed-up accelerates it for 15 s, during
// which taps are ignored. Taps are also ignored while a toy is being dragged. The timer counts
// down each frame; the acceleration ends in the frame it reaches zero.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class LatoHanger;

class LatoHangerGroup : public platform::Component {
 public:
  static constexpr float kSpeedUpSeconds = 15;

  // ---- Fields, in declared order
  std::vector<platform::Ref<LatoHanger>> hangers;  // accelerated in this order
  bool accelerated = false;
  float accTimer = 0;      // seconds of acceleration left
  bool isSpeedUp = false;  // a speed-up of the game screen is running

  bool Accelerated() const { return accelerated; }
  // Passes the value to every hanger, in list order.
  void SetAccelerated(bool value);
  // Accelerates this group for 15 seconds (restarting a running speed-up).
  void SpeedUp();

  void Update() override;
  // Released after going down on the group's collider: the tap.
  void OnColliderPointerUp() override;
};

}  // namespace clackworks
