/*
 * Picks the target and reads or writes its opacity through overloads chosen by type, so one
 * generic lambda serves each kind. Awake captures the opacity that Write later scales by, so it
 * has to run before the first Write with multiplier set.
 */
#include "tween/tween_alpha.h"

#include "tween/text_targets.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenAlpha, Tweenable, float>;

namespace {

float Opacity(const platform::CanvasGroup& group) { return group.Alpha(); }
float Opacity(const platform::Graphic& graphic) { return graphic.Color().a; }
float Opacity(const platform::SpriteRenderer& sprite) { return sprite.color.a; }

void SetOpacity(platform::CanvasGroup& group, float a) { group.SetAlpha(a); }
void SetOpacity(platform::Graphic& graphic, float a) {
  // The colour is set as a whole, so it is read first to keep red, green and blue.
  glm::vec4 color = graphic.Color();
  color.a = a;
  graphic.SetColor(color);
}
void SetOpacity(platform::SpriteRenderer& sprite, float a) { sprite.color.a = a; }

}  // namespace

template <class Use> bool TweenAlpha::WithTarget(Use&& use) {
  const platform::SceneObject& object = sceneObject();
  if (auto* group = canvasGroup.Find(object)) use(*group);
  else if (auto* img = image.Find(object)) use(*img);
  else if (auto* sprite = spriteRenderer.Find(object)) use(*sprite);
  else if (auto* label = text.Find(object, IsUIText)) use(*label);
  else if (auto* mesh = textMesh.Find(object, IsWorldText)) use(*mesh);
  else return false;
  return true;
}

void TweenAlpha::Awake() {
  WithTarget([this](auto& target) { originValue = Opacity(target); });
}

void TweenAlpha::Write(float v) {
  // With an origin of 0.8, v = 0.5 writes 0.4. An origin of 0, also left when Awake finds no
  // target, keeps the result at 0.
  const float a = multiplier ? v * originValue : v;
  WithTarget([a](auto& target) { SetOpacity(target, a); });
}

}  // namespace clackworks
