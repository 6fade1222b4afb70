#pragma once
// UIPage: shows and hides one screen section (menu, options, shop, game overlay, ...). The page
// animates nothing itself: In() and Out() wait a delay in real time, record the state, play an
// optional sound and raise onIn / onOut, to which the section's visuals are wired.
//
//   In()    activate the object when `activeWhenIn`; cancel every pending transition and
//           deactivation; after `delayIn` s: state = true, audioIn, onIn
//   Out()   cancel as In does; after `delayOut` s: state = false, audioOut, start the
//           deactivation (after `delayDisactive` s) when `disactiveWhenOut`, then onOut
//   SetState(v)  state = v at once, then In() or Out() (no same-value guard)
// Both return at once. The delays ignore the time scale; routines run only while the page's
// object is active, so deactivating it ends any pending transition.
#include "audio/audio_data.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace clackworks {

class UIPage : public platform::Component {
 public:
  bool triggerInOnStart = false;  // before the first frame, raise onIn alone (no delay, sound, state)
  bool activeWhenIn = false;      // In() first activates the page's object
  bool disactiveWhenOut = false;  // the out transition schedules deactivation of the object
  float delayDisactive = 1;       // seconds from the out transition to the deactivation
  float delayIn = 0;              // seconds from In() to the in transition
  float delayOut = 0;             // seconds from Out() to the out transition
  platform::Ref<AudioData> audioIn;
  platform::Ref<AudioData> audioOut;
  platform::Event<> onIn;
  platform::Event<> onOut;

 private:
  bool state = false;

 public:
  void In();
  void Out();
  bool State() const { return state; }
  void SetState(bool value);

  void Start() override;

 private:
  platform::Routine In_Internal();
  platform::Routine Out_Internal();
  platform::Routine Disactive();
};

}  // namespace clackworks
