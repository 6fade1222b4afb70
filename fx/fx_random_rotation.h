#pragma once
// FXRandomRotation: each time it is enabled, gives the selected axes of the world rotation a
// random angle in [0, 360] (drawn in the order x, y, z from the world's random generator); the
// other axes keep their Euler angles.
#include "platform/core/component.h"

namespace clackworks {

class FXRandomRotation : public platform::Component {
 public:
  bool x = true;
  bool y = true;
  bool z = true;

  void OnEnable() override;
  void Describe(platform::Inspector& inspector) override;
};

}  // namespace clackworks
