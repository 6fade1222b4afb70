/*
 * Gives the chosen axes new random world angles on each enable, reading and writing all three
 * angles together.
 */
#include "fx/fx_random_rotation.h"

#include "platform/core/facades.h"
#include "platform/core/inspector.h"

namespace clackworks {

void FXRandomRotation::OnEnable() {
  glm::vec3 angles = transform().EulerAngles();
  // A draw of 0.25 gives 90 degrees. An unselected axis draws nothing, so the flags also decide
  // how many random numbers are used up.
  if (x) angles.x = platform::Random::Value() * 360.0f;
  if (y) angles.y = platform::Random::Value() * 360.0f;
  if (z) angles.z = platform::Random::Value() * 360.0f;
  transform().SetEulerAngles(angles);
}

void FXRandomRotation::Describe(platform::Inspector& inspector) {
  inspector.Field("x", x);
  inspector.Field("y", y);
  inspector.Field("z", z);
}

}  // namespace clackworks
