#pragma once
// UIPopTipItem: one entry of a pop tip area (a child of the area), with its own TweenAlpha,
// TweenScale and TweenPosition that carry it from pose to pose of the area's path.
//   Reset()   stand at the entry pose (step 0's alpha and offset) at zero scale, step 0
//   Step()    animate from pose `step` to the next one over the area's timeStep; step + 1
//   Out()     fade to 0 and shrink to half over timeStep where it stands; step = last - 1
// While isActive the scaled frame time adds up at the current pose; past (strictly) the pose's
// stayTime the entry fades out and retires itself from the area.
//
// Content: Level shows "LEVEL <level> STARTS", PureText its text ("" without one); None, and a
// Level payload without a level, leave the text as it is.
#include "audio/audio_data.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"
#include "ui/pop_tip_types.h"

namespace clackworks {

class UIPopTip;

class UIPopTipItem : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> text;
  platform::Ref<AudioData> audioIn;  // played when the entry is taken for a new tip
  int step = 0;                      // the pose it is at or moving to
  bool isActive = false;             // counts as on screen

 private:
  platform::Ref<UIPopTip> popTip;  // the area on the parent, found at creation
  platform::Ref<TweenAlpha> tweenAlpha;
  platform::Ref<TweenScale> tweenScale;
  platform::Ref<TweenPosition> tweenPosition;
  float stayTimer = 0;

 protected:
  PopTipPayload value;

 private:
  PopTipType type = PopTipType::None;

 public:
  // Writing either re-renders the content from the pair.
  virtual const PopTipPayload& Value() const { return value; }
  virtual void SetValue(PopTipPayload v);
  virtual PopTipType Type() const { return type; }
  virtual void SetType(PopTipType v);

  void UpdateContent();
  void Reset();
  void Step();
  void Out();

  void Awake() override;
  void Update() override;

 private:
  UIPopTip* Area();
  void FindTweens();
};

}  // namespace clackworks
