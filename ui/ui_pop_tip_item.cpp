/*
 * Moves one tip along its area's poses by retargeting its tweens, and times how long it rests. The
 * area drives it through SetValue(), SetType(), Reset() and Step(), while its own Update() handles
 * the timeout and hands the entry back through Retire(). Poses and durations are read from the
 * area on each call, so without an area no movement starts.
 */
#include "ui/ui_pop_tip_item.h"

#include <string>

#include "platform/core/facades.h"
#include "ui/ui_pop_tip.h"

namespace clackworks {

void UIPopTipItem::Awake() {
  if (platform::Transform* parent = transform().Parent())
    popTip = parent->sceneObject().GetComponent<UIPopTip>();
  FindTweens();
}

void UIPopTipItem::FindTweens() {
  if (!tweenAlpha) tweenAlpha = GetComponent<TweenAlpha>();
  if (!tweenScale) tweenScale = GetComponent<TweenScale>();
  if (!tweenPosition) tweenPosition = GetComponent<TweenPosition>();
}

UIPopTip* UIPopTipItem::Area() {
  // Retries the lookup while no area is held, which covers an entry that gets its parent only
  // after Awake().
  if (!popTip)
    if (platform::Transform* parent = transform().Parent())
      popTip = parent->sceneObject().GetComponent<UIPopTip>();
  return popTip.get();
}

void UIPopTipItem::SetValue(PopTipPayload v) {
  value = std::move(v);
  // A reused entry still carries its previous type here; the area's SetType() call that follows
  // renders the final pair.
  UpdateContent();
}

void UIPopTipItem::SetType(PopTipType v) {
  type = v;
  UpdateContent();
}

void UIPopTipItem::UpdateContent() {
  if (!text) return;
  switch (type) {
    case PopTipType::Level:
      // Decision: a level tip without a level shows nothing new.
      if (value.level) text->SetText("LEVEL " + std::to_string(*value.level) + " STARTS");
      break;
    case PopTipType::PureText:
      text->SetText(value.text.value_or(""));
      break;
    case PopTipType::None:
      break;
  }
}

void UIPopTipItem::Reset() {
  FindTweens();
  step = 0;
  const UIPopTip* area = Area();
  if (!area || area->stepInfos.empty()) return;
  const UIPopTip::StepInfo& entry = area->stepInfos.front();
  if (tweenAlpha) {
    // The entry pose is the tween's out state, so valueOut is written before that state is forced.
    tweenAlpha->valueOut = entry.alpha;
    tweenAlpha->ForceSetState(false);
  }
  if (tweenPosition) {
    tweenPosition->valueOut = glm::vec3(entry.offset, 0);
    tweenPosition->ForceSetState(false);
  }
  if (tweenScale) {
    tweenScale->valueOut = glm::vec3(0);
    tweenScale->ForceSetState(false);
  }
}

void UIPopTipItem::Step() {
  FindTweens();
  const UIPopTip* area = Area();
  if (!area) return;
  const auto& steps = area->stepInfos;
  const std::size_t i = static_cast<std::size_t>(step < 0 ? 0 : step);
  // Adding to i avoids the unsigned wrap of size() - 1, so an empty path also returns here.
  if (i + 1 >= steps.size()) return;  // already at the exit pose
  const UIPopTip::StepInfo& from = steps[i];
  const UIPopTip::StepInfo& to = steps[i + 1];
  if (tweenAlpha) {
    tweenAlpha->valueOut = from.alpha;
    tweenAlpha->valueIn = to.alpha;
    tweenAlpha->timeIn = area->timeStep;
    tweenAlpha->ForceIn();
  }
  if (tweenPosition) {
    tweenPosition->valueOut = glm::vec3(from.offset, 0);
    tweenPosition->valueIn = glm::vec3(to.offset, 0);
    tweenPosition->timeIn = area->timeStep;
    tweenPosition->ForceIn();
  }
  if (tweenScale) {
    tweenScale->valueOut = glm::vec3(from.scale);
    tweenScale->valueIn = glm::vec3(to.scale);
    tweenScale->timeIn = area->timeStep;
    tweenScale->ForceIn();
  }
  step = static_cast<int>(i) + 1;
  // Rest time counts from the start of the movement, so the animation is part of it: with timeStep
  // 0.3 and stayTime 2, about 1.7 s remain at the pose itself.
  stayTimer = 0;
}

void UIPopTipItem::Out() {
  FindTweens();
  const UIPopTip* area = Area();
  if (!area) return;
  const auto& steps = area->stepInfos;
  if (step >= 0 && static_cast<std::size_t>(step) < steps.size()) {
    const UIPopTip::StepInfo& at = steps[static_cast<std::size_t>(step)];
    if (tweenAlpha) {
      // The in values are set to the current pose so the way out begins where the entry rests; a
      // pose of scale 0.8 shrinks to 0.4.
      tweenAlpha->valueIn = at.alpha;
      tweenAlpha->valueOut = 0;
      tweenAlpha->timeOut = area->timeStep;
      tweenAlpha->ForceOut();
    }
    if (tweenScale) {
      tweenScale->valueIn = glm::vec3(at.scale);
      tweenScale->valueOut = glm::vec3(at.scale * 0.5f);
      tweenScale->timeOut = area->timeStep;
      tweenScale->ForceOut();
    }
  }
  step = static_cast<int>(steps.size()) - 2;
}

void UIPopTipItem::Update() {
  // The area sets this flag on release and clears it on retirement, so pooled entries do not run
  // the timer.
  if (!isActive) return;
  UIPopTip* area = Area();
  if (!area || step < 0 || static_cast<std::size_t>(step) >= area->stepInfos.size()) return;
  stayTimer += platform::Time::DeltaTime();
  // A stayTime of 0 ends the entry on the first update with a positive frame time.
  if (stayTimer <= area->stepInfos[static_cast<std::size_t>(step)].stayTime) return;
  // The fade is started before the entry returns to the pool; if it is reused in the meantime,
  // Reset() and Step() give the tweens new targets.
  Out();
  isActive = false;
  // Decision: the entry whose stay time ran out retires itself, not the oldest one.
  area->Retire(*this);
}

}  // namespace clackworks
