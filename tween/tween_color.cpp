/*
 * Applies each tweened colour to one target, preferring labels over the image.
 */
#include "tween/tween_color.h"

#include "tween/text_targets.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenColor, Tweenable, glm::vec4>;

void TweenColor::Write(glm::vec4 v) {
  const platform::SceneObject& object = sceneObject();
  platform::Graphic* target = textUI.Find(object, IsUIText);
  if (!target) target = text.Find(object, IsWorldText);
  if (!target) target = image.Find(object);
  if (!target) return;
  // Read on each write, so alpha changes made elsewhere survive: over alpha 0.3, (1, 0, 0, 1)
  // becomes (1, 0, 0, 0.3).
  if (ignoreAlpha) v.a = target->Color().a;
  target->SetColor(v);
}

}  // namespace clackworks
