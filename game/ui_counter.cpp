/*
 * Shows a number as text and picks a tween by comparing each new value with the last one.
 */
#include "game/ui_counter.h"

#include <vector>

#include "platform/core/scene_object.h"
#include "util/text_utils.h"

namespace clackworks {

void UICounter::Awake() {
  if (!text) return;
  const std::vector<TweenScale*> tweens = text->sceneObject().GetComponents<TweenScale>();
  if (tweens.size() > 0) tweenScale_up = tweens[0];
  if (tweens.size() > 1) tweenScale_Down = tweens[1];
}

void UICounter::SetCount(std::int32_t v) {
  // Needs the old count, so count is overwritten only afterwards. From the initial 0, SetCount(50)
  // counts as a rise and plays the sound.
  if (v > count) {
    if (tweenScale_up) tweenScale_up->ForceIn();
    if (audioAdd) audioAdd->Play();
  } else if (v < count) {
    if (tweenScale_Down) tweenScale_Down->ForceIn();
  }
  count = v;
  if (text) text->SetText(TextUtils::Comma(v));
}

}  // namespace clackworks
