#pragma once
// UIHudArea: shows short-lived floating items over world points, such as the money of a clack.
// Add maps the world point (x, y, 0) to the canvas, instantiates the template of that type under
// the area (not pooled), writes the amount, places the item at the canvas point and starts it.
// A type without a template, or with an unset one, shows nothing. The area covers the game
// screen's rectangle and the item templates are anchored at its centre.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace clackworks {

class UIHudItem;

class UIHudArea : public platform::Component {
 public:
  enum class Type : std::int32_t { AddPoint = 0 };
  struct PrefabInfo {
    Type type = Type::AddPoint;
    platform::Template prefab;  // a UIHudItem with a TweenAlpha, TweenScale and TweenPosition
  };

  std::vector<PrefabInfo> prefabInfos;

  // The item shown, or nullptr when the type has no template.
  UIHudItem* Add(int value, glm::vec2 worldPos, Type type);
};

}  // namespace clackworks
