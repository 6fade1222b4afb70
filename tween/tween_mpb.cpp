/*
 * Writes the tweened vector into a property block that is read, changed and set back.
 */
#include "tween/tween_mpb.h"

#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenMPB, Tweenable, glm::vec4>;

void TweenMPB::Awake() {
  renderer.LookUpOnce(sceneObject());
  mpb = platform::MaterialPropertyBlock();
  if (auto* r = renderer.get()) r->GetPropertyBlock(mpb);
}

void TweenMPB::Write(glm::vec4 v) {
  platform::Renderer* r = renderer.get();
  if (!r) return;
  // Read again each time because setting the block replaces it whole; a stale copy would undo
  // overrides made since the last write.
  r->GetPropertyBlock(mpb);
  if (valueType == ValueType::Float) mpb.SetFloat(valueName, v.x);
  else mpb.SetColor(valueName, v);  // Color and Vector alike
  r->SetPropertyBlock(mpb);
}

void DescribeField(platform::Inspector& in, std::string_view name, TweenMPB::ValueType& v) {
  in.Enum(name, v, {"Float", "Color", "Vector"});
}

}  // namespace clackworks
