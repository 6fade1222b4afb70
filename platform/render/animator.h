#pragma once
// Animator and RigBuilder: placeholders for character animation and procedural animation
// constraints. Only their enabled flags matter here (a ragdoll switches them off); the
// animator also keeps a playback speed.
#include "platform/core/component.h"

namespace platform {

class Animator : public Component {
 public:
  float speed = 1;
};

class RigBuilder : public Component {};

}  // namespace platform
