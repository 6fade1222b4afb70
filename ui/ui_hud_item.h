#pragma once
// UIHudItem: a short-lived floating item (the "+ $" of a clack). In() plays its sound and starts
// its animation: for each pair of neighbouring key poses i, i + 1 of stepInfos it tweens
// opacity, scale and position (the anchored position where it stands when the movement begins,
// plus each pose's offset) over pose i's time and easing, waits that time in real seconds, and
// after the last movement destroys its scene object. The first movement starts inside In();
// an item with fewer than two poses is destroyed at the end of that frame without moving.
#include <vector>

#include <glm/glm.hpp>

#include "audio/audio_data.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/packages/easing.h"

namespace clackworks {

class UIHudItem : public platform::Component {
 public:
  struct StepInfo {  // one key pose
    float alpha = 1;
    float scale = 1;
    glm::vec2 offset{0};                           // added to the anchored position, canvas units
    platform::Ease ease = platform::Ease::Linear;  // of the movement that starts here
    float time = 0;                                // seconds of the movement that starts here
  };

  platform::Ref<platform::TextLabel> text;  // optional: shows "+ $" and the amount
  platform::Ref<AudioData> audio;           // played when the item starts
  std::vector<StepInfo> stepInfos;          // the last one's ease and time are not used

 private:
  int point = 0;

 public:
  int Point() const { return point; }
  void SetPoint(int v);
  void In();

 private:
  platform::Routine Animate();
};

}  // namespace clackworks
