#pragma once
// FXCharacter: marks an effect character and holds its animator for authored events. No
// behaviour of its own.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/animator.h"

namespace clackworks {

class FXCharacter : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
};

}  // namespace clackworks
