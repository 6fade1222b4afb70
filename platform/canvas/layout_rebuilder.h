#pragma once
// LayoutRebuilder: lays out a rectangle's row layout, and every row layout below it, at once
// (rather than after the frame's updates), for code that reads positions right after a change.
namespace platform {

class RectTransform;

struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace platform
