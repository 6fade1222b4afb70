#include "content/templates/toy_label.h"

#include <algorithm>

#include "platform/core/world.h"

namespace clackworks::content {
namespace {

// Advance widths of DejaVu Sans Bold as a share of the line height (the label's font size).
constexpr float kDigitAdvance = 0.598f;
constexpr float kPlusAdvance = 0.720f;

}  // namespace

float ToyLabel::TextWidth(const std::string& text, float fontSize) {
  float em = 0;
  for (char c : text) em += c == '+' ? kPlusAdvance : kDigitAdvance;
  return em * fontSize;
}

void ToyLabel::Awake() {
  label_ = sceneObject().GetComponent<platform::TextLabel>();
  if (!label_) return;
  label_->outline = {outlineColor, outlineOffset};
  label_->onTextChanged.AddListener([self = platform::Ref<ToyLabel>(this)] {
    if (self && self->IsActiveAndEnabled()) self->FitIfChanged();
  });
}

void ToyLabel::OnEnable() { FitIfChanged(); }

void ToyLabel::FitIfChanged() {
  if (label_ && (!fittedOnce_ || label_->Text() != fitted_)) Fit(label_->Text());
}

void ToyLabel::Fit(const std::string& text) {
  fitted_ = text;
  fittedOnce_ = true;
  const float width = TextWidth(text, label_->fontSize);
  const float fit = width > maxWidth ? maxWidth / width : 1.0f;
  const float narrowing = std::max(fit, minNarrowing);
  const float shrink = fit / narrowing;  // 1 unless narrowing alone is not enough
  transform().SetLocalScale({narrowing * shrink, shrink, 1});
}

}  // namespace clackworks::content
