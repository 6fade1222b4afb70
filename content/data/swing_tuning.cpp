#include "content/data/swing_tuning.h"

#include <numbers>

#include "content/data/toy_geometry.h"

namespace clackworks::content {

platform::Curve SwingAngleCurve() {
  // sin(pi t) through three keys: slope pi at the ends, flat at the top.
  constexpr float kPi = std::numbers::pi_v<float>;
  return platform::Curve{{0.0f, 0.0f, kPi, kPi}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -kPi, -kPi}};
}

platform::Curve LineLengthCurve() {
  return platform::Curve{{0.0f, 1.0f}, {0.5f, kLineLengthAtHalf}, {1.0f, 1.0f}};
}

platform::Curve HangerBobCurve() { return platform::Curve{{0.0f, 0.5f}, {0.5f, -0.5f}, {1.0f, 0.5f}}; }

float AcceleratedSwingRange() {
  const float angleAtHalf = SwingAngleCurve().Evaluate(0.5f);
  const float lineAtHalf = LineLengthCurve().Evaluate(0.5f) * kLineLengthMax;
  return MeetAboveRange(lineAtHalf) / angleAtHalf;
}

std::shared_ptr<GlobalData> MakeGlobalData() {
  auto data = std::make_shared<GlobalData>();
  data->targetFrameRate = 60;
  data->accTimeStart = 1.0f;
  data->accTimeAdd = 0.5f;
  data->accTimeMax = 3.0f;
  data->volumeCollide = 0.5f;
  data->volumeCollideAcc = 0.9f;
  data->costLevel = 1;
  data->latoAnimTimeRange = {kCycleSeconds, kAcceleratedCycleSeconds};
  data->latoHangerAnimCycleOffsetMax = 0.2f;  // neighbours swing out of step: the rope waves
  data->latoAnimCycleOffsetMax = 0.04f;       // a toy keeps close to its hanger's pumping
  data->latoMovementCurve = HangerBobCurve();
  data->latoMovementMaxRange = {0.12f, 0.32f};
  data->latoSphereAngleCurve = SwingAngleCurve();
  data->latoSphereAngleMaxRange = {kCalmSwingRange, AcceleratedSwingRange()};
  return data;
}

}  // namespace clackworks::content
