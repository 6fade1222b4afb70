#pragma once
// GlobalData: the game's tuning values (frame rate, acceleration timings, clack volumes and the
// swing and bob shapes of toys and hangers). A plain data asset: the content fills one in and
// hands it to the DataManager; the defaults are those of a new asset.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/curve.h"

namespace clackworks {

struct GlobalData {
  int32_t targetFrameRate = 60;             // frame rate asked of the engine at app start
  float accTimeStart = 1;                   // least seconds of a group's acceleration after a tap
  float accTimeAdd = 0.5f;                  // seconds a tap adds
  float accTimeMax = 3;                     // most seconds a tap can reach
  float volumeCollide = 0.5f;               // clack volume of a toy that is not accelerated
  float volumeCollideAcc = 1;               // clack volume of an accelerated toy
  int32_t costLevel = 1;                    // read by nothing
  glm::vec2 latoAnimTimeRange{1.0f, 0.5f};  // swing cycle seconds: x normal, y accelerated (> 0)
  float latoHangerAnimCycleOffsetMax = 0;   // largest random phase of a hanger (fraction of a cycle)
  float latoAnimCycleOffsetMax = 0;         // largest random phase of a toy against its hanger
  platform::Curve latoMovementCurve;        // hanger bob over one cycle (time 0..1)
  glm::vec2 latoMovementMaxRange{0.0f};     // bob amplitude: x normal, y accelerated
  platform::Curve latoSphereAngleCurve;     // swing angle factor over one cycle (time 0..1)
  glm::vec2 latoSphereAngleMaxRange{0.0f};  // swing range in degrees: x normal, y accelerated
};

}  // namespace clackworks
