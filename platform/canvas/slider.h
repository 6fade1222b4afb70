#pragma once
// Slider: a value between a minimum and a maximum, shown by a fill rectangle that spans the
// filled part of its parent (by anchors) and an optional handle that stands at the value.
// Writing the value clamps it (and rounds it with `wholeNumbers`); a change raises
// onValueChanged with the new value. Give the fill rectangle a zero size delta so it is exactly
// the filled part.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace platform {

class RectTransform;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  Event<float> onValueChanged;

  float MinValue() const { return minValue_; }
  void SetMinValue(float value);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range: 0 at the minimum, 1 at the maximum (0 for an empty
  // range).
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  // Moves the fill and the handle to the value (also done by every write).
  void UpdateVisuals();

  void Awake() override { UpdateVisuals(); }
  void OnEnable() override { UpdateVisuals(); }

 private:
  float Conform(float value) const;
  void Set(float value, bool notify);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace platform
