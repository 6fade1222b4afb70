#pragma once
// UINotification: a banner that shows one of its authored messages, chosen by key, through a
// fixed sequence of tweened phases (waits in scaled time, so a time scale of 0 freezes it):
//   1  own opacity and scale, fillHighlight: ForceIn               then 0.7 s
//   2  own size: from its out size to its in size (ForceIn)        then 0.5 s
//   3  areaText, areaIndicator: ForceIn                            then showTime s
//   4  own size: ForceOut; areaText: ForceOut                      then 0.5 s
//   5  own opacity and scale: ForceOut
// Show(key) activates the banner; for the first message whose type equals the key exactly it
// sets the icon, the text and plays the sound, and restarts the sequence from phase 1. An
// unknown key leaves the activated banner unchanged.
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "tween/tween_alpha.h"
#include "tween/tween_scale.h"
#include "tween/tween_size.h"

namespace clackworks {

class UINotification : public platform::Component {
 public:
  struct NotificationInfo {
    std::string type;  // the key
    platform::SpriteRef icon;
    std::string text;  // shown unchanged
    platform::Ref<AudioData> audio;
  };

  float showTime = 3;  // seconds the text stays revealed
  std::vector<NotificationInfo> notificationInfos;
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::TextLabel> text;
  platform::Ref<TweenAlpha> fillHighlight;
  platform::Ref<TweenAlpha> areaText;
  platform::Ref<TweenAlpha> areaIndicator;

 private:
  platform::Ref<TweenAlpha> tweenAlpha;  // the banner's own, found at creation
  platform::Ref<TweenScale> tweenScale;
  platform::Ref<TweenSize> tweenSize;

 public:
  void Show(std::string_view type);

  void Awake() override;

 private:
  platform::Routine ShowSequence();
};

}  // namespace clackworks
