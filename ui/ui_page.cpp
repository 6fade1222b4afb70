/*
 * Runs a page's transitions as delayed coroutines in which the latest call wins, since In() and
 * Out() each stop whatever is still pending.
 */
#include "ui/ui_page.h"

#include "platform/core/scene_object.h"
#include "ui/ui_feedback.h"

namespace clackworks {

void UIPage::In() {
  if (activeWhenIn) sceneObject().SetActive(true);
  // Without this, a Disactive() left over from an earlier Out() would hide the page just reopened.
  StopAllRoutines();
  StartRoutine(In_Internal());
}

void UIPage::Out() {
  StopAllRoutines();
  StartRoutine(Out_Internal());
}

void UIPage::SetState(bool value) {
  // Written ahead of the delay, so State() answers with the new value at once; after a plain In()
  // or Out() it changes only when the delay has passed.
  state = value;
  if (value) In();
  else Out();
}

void UIPage::Start() {
  if (triggerInOnStart) onIn.Invoke();
}

platform::Routine UIPage::In_Internal() {
  co_await platform::WaitForSecondsRealtime(delayIn);
  state = true;
  PlayIfSet(audioIn);
  onIn.Invoke();
}

platform::Routine UIPage::Out_Internal() {
  co_await platform::WaitForSecondsRealtime(delayOut);
  state = false;
  PlayIfSet(audioOut);
  // Started before onOut, so its listeners find the deactivation already pending.
  if (disactiveWhenOut) StartRoutine(Disactive());
  onOut.Invoke();
}

platform::Routine UIPage::Disactive() {
  co_await platform::WaitForSecondsRealtime(delayDisactive);
  sceneObject().SetActive(false);
}

}  // namespace clackworks
