/*
 * Queues messages and releases them at a limited rate onto pooled entries. Update() takes the
 * front message, gets an entry from TakeItem(), prepares it and calls MoveAll(), which pushes the
 * whole stack one pose on. Entries pass between activeItems and idleItems with isActive kept in
 * step, and both MoveAll() and Retire() return them to the pool.
 */
#include "ui/ui_pop_tip.h"

#include <algorithm>

#include "platform/core/facades.h"
#include "platform/core/log.h"
#include "ui/ui_feedback.h"
#include "ui/ui_pop_tip_item.h"

namespace clackworks {

void UIPopTip::Awake() { rectTransform = platform::RectTransformOf(sceneObject()); }

void UIPopTip::Add(PopTipType type, PopTipPayload value) { infos.push_back({type, std::move(value)}); }

void UIPopTip::AddPureText(std::string text) {
  Add(PopTipType::PureText, PopTipPayload::Text(std::move(text)));
}

void UIPopTip::Clear() {
  for (const auto& item : activeItems)
    if (item) platform::Destroy(item->sceneObject());
  activeItems.clear();
  infos.clear();
}

void UIPopTip::Retire(UIPopTipItem& item) {
  auto found = std::find(activeItems.begin(), activeItems.end(), &item);
  // An entry that is not listed as active is ignored, so a second call cannot put it into the pool
  // twice.
  if (found == activeItems.end()) return;
  activeItems.erase(found);
  item.isActive = false;
  idleItems.push_back(&item);
}

void UIPopTip::Update() {
  if (infos.empty()) return;
  addTimer += platform::Time::DeltaTime();
  if (addTimer < addTime) return;
  // The excess is dropped: with addTime 0.5, a frame that brings the timer to 0.7 releases one tip
  // and counting restarts from 0.
  addTimer = 0;
  Info info = std::move(infos.front());
  infos.pop_front();

  UIPopTipItem* item = TakeItem();
  if (!item) return;  // the tip is lost; TakeItem reported why
  PlayIfSet(item->audioIn);
  item->SetValue(std::move(info.value));
  item->SetType(info.type);
  // Has to come before MoveAll(), which advances this entry from the step 0 set here to step 1.
  item->Reset();
  item->isActive = true;
  activeItems.push_back(item);
  MoveAll();
}

UIPopTipItem* UIPopTip::TakeItem() {
  while (!idleItems.empty()) {
    platform::Ref<UIPopTipItem> idle = idleItems.front();
    idleItems.pop_front();
    if (idle) return idle.get();  // entries destroyed from outside are skipped
  }
  if (!popTipItemPrefab.build) {
    platform::Log::Error("UIPopTip '" + sceneObject().Name() +
                         "': popTipItemPrefab is not set; the tip is lost");
    return nullptr;
  }
  platform::SceneObject* made = platform::Instantiate(popTipItemPrefab, &transform());
  UIPopTipItem* item = made ? made->GetComponent<UIPopTipItem>() : nullptr;
  if (!item) {
    platform::Log::Error("UIPopTip '" + sceneObject().Name() + "': popTipItemPrefab '" +
                         popTipItemPrefab.name + "' has no UIPopTipItem; the tip is lost");
    if (made) platform::Destroy(*made);
  }
  return item;
}

void UIPopTip::MoveAll() {
  // Destroyed entries go first because the loop below dereferences each remaining one.
  std::erase_if(activeItems, [](const platform::Ref<UIPopTipItem>& item) { return !item; });
  for (const auto& item : activeItems) item->Step();
  if (activeItems.empty()) return;
  UIPopTipItem& oldest = *activeItems.front();
  // With four poses an entry leaves on its third move, at step 3. The signed cast turns an empty
  // path into -1, so the entry is retired at once instead of being compared with a wrapped size.
  if (oldest.step >= static_cast<int>(stepInfos.size()) - 1) {
    activeItems.pop_front();
    oldest.isActive = false;
    idleItems.push_back(&oldest);
  }
}

}  // namespace clackworks
