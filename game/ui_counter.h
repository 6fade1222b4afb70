#pragma once
// UICounter: the animated number display of the money. Setting Count to a higher value plays the
// "up" scale tween and the add sound, a lower value plays the "down" scale tween, and the text
// shows the value with thousands separators ("1,234"). The two tweens are the first and the
// second TweenScale on the text's object, taken at creation (their order there matters).
//
//   counter.SetCount(AppManager::Instance()->Money());
#include <cstdint>

#include "audio/audio_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "tween/tween_scale.h"

namespace clackworks {

class UICounter : public platform::Component {
 public:
  // ---- Fields, in declared order
  platform::Ref<platform::Image> icon;        // authored; not changed by code
  platform::Ref<platform::TextLabel> text;    // shows the count
  platform::Ref<AudioData> audioAdd;          // played when the count rises; may be absent
  platform::Ref<TweenScale> tweenScale_up;    // first TweenScale on the text's object
  platform::Ref<TweenScale> tweenScale_Down;  // second TweenScale on the text's object
  std::int32_t count = 0;                     // the value shown

  std::int32_t Count() const { return count; }
  // Up tween and sound when v rises, down tween when it falls, nothing for an equal value;
  // then stores v and writes it with thousands separators.
  void SetCount(std::int32_t v);

  void Awake() override;
};

}  // namespace clackworks
