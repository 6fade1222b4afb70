/*
 * Keeps the index, the value and the label in step by sending both clicks and SetValue through
 * SetIndex.
 */
#include "ui/ui_button_selector.h"

#include <algorithm>

#include "ui/ui_feedback.h"
#include "util/upper_case.h"

namespace clackworks {

void UIButtonSelector::SetIndex(int v) {
  if (values.empty()) return;  // nothing to select
  const int count = static_cast<int>(values.size());
  // In C++ the remainder of a negative v is not positive, hence the added count: with 3 values, -1
  // gives -1, then 2, while 3 gives 0.
  index = ((v % count) + count) % count;
  value = values[static_cast<std::size_t>(index)];
  if (textValue) textValue->SetText(ToUpperInvariant(value));
}

void UIButtonSelector::SetValue(const std::string& v) {
  const auto found = std::find(values.begin(), values.end(), v);
  if (found != values.end()) SetIndex(static_cast<int>(found - values.begin()));
}

void UIButtonSelector::OnPointerDown(const platform::PointerEventData&) {
  PressFeedback(hapticType, audioClick);
  PointerDown.Invoke();
}

void UIButtonSelector::OnPointerClick(const platform::PointerEventData&) {
  if (values.empty()) return;
  SetIndex(index + 1);
  EmitEvent(eventName, value);
}

}  // namespace clackworks
