#pragma once
// UIPopTip: shows short messages ("tips") one after another as a small moving stack along an
// authored path of poses (stepInfos: 0 the entry pose, the last the exit pose).
//
// Each frame, while tips are pending, the scaled frame time adds up in addTimer; once it reaches
// addTime the oldest pending tip is released: it takes an idle entry (or a new instance of
// popTipItemPrefab under the area), plays the entry's audioIn, gets the payload and type,
// stands at the entry pose, joins activeItems, and then every active entry takes one step along
// the path (MoveAll). The oldest entry that reaches the exit pose is retired into idleItems in
// the same move while it still animates there. An entry that rests at one pose longer than that
// pose's stayTime fades out and retires itself (Retire).
//
// A pause in adding does not reset addTimer. Clear() destroys the entries on screen and drops
// the pending tips; idle entries stay for reuse.
#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "ui/pop_tip_types.h"

namespace clackworks {

class UIPopTipItem;

class UIPopTip : public platform::Component {
 public:
  struct Info {  // a pending tip
    PopTipType type = PopTipType::None;
    PopTipPayload value;
  };
  struct StepInfo {  // one pose of the path
    float alpha = 1;
    float scale = 1;
    glm::vec2 offset{0};  // canvas units, relative to the area
    float stayTime = 0;   // seconds a tip may rest here before it fades out by itself
  };

  float addTime = 0;   // least seconds between two released tips
  float stayTime = 0;  // carried as data; nothing reads it
  float timeStep = 0;  // seconds of every step animation and of the fade-out
  std::vector<StepInfo> stepInfos;
  platform::Template popTipItemPrefab;  // a UIPopTipItem with a TweenAlpha, TweenScale, TweenPosition

 private:
  float addTimer = 0;
  platform::Ref<platform::RectTransform> rectTransform;  // cached at creation; nothing reads it
  std::deque<Info> infos;

 public:
  std::deque<platform::Ref<UIPopTipItem>> activeItems;  // on screen, oldest first
  std::deque<platform::Ref<UIPopTipItem>> idleItems;    // ready for reuse

  void Add(PopTipType type, PopTipPayload value);
  void AddPureText(std::string text);
  void Clear();
  // Takes `item` off the screen into idleItems (an entry whose stay time ran out).
  void Retire(UIPopTipItem& item);
  std::size_t PendingCount() const { return infos.size(); }

  void Awake() override;
  void Update() override;

 private:
  UIPopTipItem* TakeItem();
  void MoveAll();
};

}  // namespace clackworks
