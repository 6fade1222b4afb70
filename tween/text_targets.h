#pragma once
// The two kinds of text label a tween drives: a UI text label (below a canvas) and a world-space
// text label (in the scene).
#include "platform/canvas/text_label.h"

namespace clackworks {

inline bool IsUIText(const platform::TextLabel& label) { return label.canvas() != nullptr; }
inline bool IsWorldText(const platform::TextLabel& label) { return label.canvas() == nullptr; }

}  // namespace clackworks
