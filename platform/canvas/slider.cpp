/*
 * Keeps a value inside its range and mirrors it in the anchors of two rectangles. Value writes and
 * changes to the limits or to rounding all end in Set, which conforms, stores, moves the visuals
 * and then raises the event, so a listener already reads the new value.
 */
#include "platform/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/core/space.h"

namespace platform {

float Slider::Conform(float value) const {
  // Sorting the limits meets std::clamp's precondition even when the minimum is above the maximum.
  value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? RoundToEven(value) : value;
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  const float conformed = Conform(value);
  const bool changed = conformed != value_;
  value_ = conformed;
  // Runs even for an unchanged value, since the range may have moved: 5 is half of 0 to 10 but a
  // quarter of 0 to 20.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
  if (std::isnan(value)) return;
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value)) return;
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (minValue_ == maxValue_) return 0;
  return InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) return;
  SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(fraction));
}

void Slider::UpdateVisuals() {
  const bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  const float fraction = NormalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 min(0.0f), max(1.0f);
    // At fraction 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    min[axis] = reversed ? 1 - fraction : 0;
    max[axis] = reversed ? 1 : fraction;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 min(0.0f), max(1.0f);
    // Equal anchors pin the handle to a point on this axis, while it still spans the other.
    min[axis] = max[axis] = reversed ? 1 - fraction : fraction;
    handle->SetAnchors(min, max);
  }
}

}  // namespace platform
