#pragma once
// HorizontalLayoutGroup: arranges the active child rectangles of its object left to right (or
// right to left with `reverseArrangement`) inside its rectangle less the padding, `spacing`
// apart, aligned by `childAlignment`. It lays out when enabled and after every frame's updates;
// LayoutRebuilder::ForceRebuildLayoutImmediate lays out at once.
//
// A child keeps its own size unless the row controls it. With `childScaleWidth` a child's scale
// counts in its width, so a child that grows by a scale tween pushes the others aside.
// `childForceExpandWidth` shares the free width among the children: it widens their slots, or
// with `childControlWidth` the children themselves. `childForceExpandHeight` with
// `childControlHeight` gives every child the full inner height.
#include "platform/canvas/alignment.h"
#include "platform/core/component.h"

namespace platform {

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class HorizontalLayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool reverseArrangement = false;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childScaleWidth = true;
  bool childScaleHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  // Places the children now.
  void SetLayout();

  void OnEnable() override { SetLayout(); }
  void LateUpdate() override { SetLayout(); }
};

}  // namespace platform
