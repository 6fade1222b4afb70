#pragma once
// SDKManager: sets the publisher SDK up at creation. Also builds the parameter map of the
// game's mission reports ("missionName" = "UnlockArea" + number).
#include "platform/core/component.h"
#include "platform/packages/publisher_sdk.h"

namespace clackworks {

class SDKManager : public platform::Component {
 public:
  // {"missionName": "UnlockArea<number>"}
  static platform::AnalyticsParams MissionParams(int number);

  void Awake() override;
};

}  // namespace clackworks
