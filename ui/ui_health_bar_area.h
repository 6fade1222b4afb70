#pragma once
// UIHealthBarArea: spawns HUD health bars from the object pool under itself and binds each
// one's scene anchor to a world object. The bar starts shown or hidden as its template or its
// last use left it; callers write IsShowed and Value. The area covers the game screen's
// rectangle and its bars are anchored at the centre.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"

namespace clackworks {

class UIHealthBarHUD;

class UIHealthBarArea : public platform::Component {
 public:
  platform::Template healthBarPrefab;  // a slider, a UIHealthBarHUD, a TweenAlpha, a UISceneAnchor

  // The bar, or nullptr when the template gives none.
  UIHealthBarHUD* AddHealthBar(platform::Transform* target, glm::vec3 offset);
};

}  // namespace clackworks
