#pragma once
// EscapeKey: what Esc does in the window. With the options page open it closes the page (the
// same UI_OPTIONS_CLOSE its close button raises); otherwise it quits the app, which saves the
// player record on the way out like closing the window does.
#include "platform/core/component.h"

namespace clackworks::app {

class EscapeKey : public platform::Component {
 public:
  void Update() override;
};

}  // namespace clackworks::app
