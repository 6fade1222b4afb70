/*
 * Looks up a message by key, fills the banner's widgets and runs a timed coroutine that reveals
 * and then hides it. Show() stops the running sequence before starting another, so two sequences
 * never drive the same tweens at once. Unset widgets and tweens are skipped.
 */
#include "ui/ui_notification.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "ui/sibling.h"
#include "ui/ui_feedback.h"

namespace clackworks {

namespace {

template <class T> void ForceIn(const platform::Ref<T>& tween) {
  if (tween) tween->ForceIn();
}
template <class T> void ForceOut(const platform::Ref<T>& tween) {
  if (tween) tween->ForceOut();
}

}  // namespace

void UINotification::Awake() {
  FindSibling(tweenAlpha, *this);
  FindSibling(tweenScale, *this);
  FindSibling(tweenSize, *this);
}

void UINotification::Show(std::string_view type) {
  // Activation comes first because a routine needs an active object to run.
  sceneObject().SetActive(true);
  const auto info =
      std::find_if(notificationInfos.begin(), notificationInfos.end(),
                   [type](const NotificationInfo& candidate) { return candidate.type == type; });
  if (info == notificationInfos.end()) return;
  if (icon) icon->sprite = info->icon;
  if (text) text->SetText(info->text);
  PlayIfSet(info->audio);
  StopAllRoutines();
  StartRoutine(ShowSequence());
}

platform::Routine UINotification::ShowSequence() {
  FindSibling(tweenAlpha, *this);
  FindSibling(tweenScale, *this);
  FindSibling(tweenSize, *this);

  ForceIn(tweenAlpha);
  ForceIn(tweenScale);
  ForceIn(fillHighlight);
  co_await platform::WaitForSeconds(0.7);

  ForceIn(tweenSize);
  co_await platform::WaitForSeconds(0.5);

  ForceIn(areaText);
  ForceIn(areaIndicator);
  // With the default showTime of 3, hiding begins 0.7 + 0.5 + 3 = 4.2 s after the start and the
  // final fade at 4.7 s.
  co_await platform::WaitForSeconds(showTime);

  ForceOut(tweenSize);
  ForceOut(areaText);
  co_await platform::WaitForSeconds(0.5);

  ForceOut(tweenAlpha);
  ForceOut(tweenScale);
}

}  // namespace clackworks
