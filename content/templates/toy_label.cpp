#include "content/templates/toy_label.h"

#include <algorithm>

#include "platform/core/world.h"

namespace clackworks::content {
namespace {

// Advance widths of DejaVu Sans Bold as a share of the line height (the label's font size).
constexpr float kDigitAdvance = 0.598f;
constexpr float kPlusAdvance = 0.720f;

constexpr glm::vec2 kOutlineDirections[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

float ToyLabel::TextWidth(const std::string& text, float fontSize) {
  float em = 0;
  for (char c : text) em += c == '+' ? kPlusAdvance : kDigitAdvance;
  return em * fontSize;
}

void ToyLabel::Awake() {
  label_ = sceneObject().GetComponent<platform::TextLabel>();
  if (!label_) return;
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    platform::SceneObject* copy = world().Create("Outline", &transform());
    // Just behind the label, so the label draws over its outline.
    copy->transform().SetLocalPosition({kOutlineDirections[i] * outlineOffset, 0.01f});
    outline_[i] = copy->AddComponent<platform::TextLabel>([&](platform::TextLabel& l) {
      l.fontSize = label_->fontSize;
      l.alignment = label_->alignment;
      l.SetColor(outlineColor);
      l.raycastTarget = false;
    });
  }
}

void ToyLabel::LateUpdate() {
  if (label_ && (!fittedOnce_ || label_->Text() != fitted_)) Fit(label_->Text());
}

void ToyLabel::Fit(const std::string& text) {
  fitted_ = text;
  fittedOnce_ = true;
  for (auto& copy : outline_)
    if (copy) copy->SetText(text);
  const float width = TextWidth(text, label_->fontSize);
  const float fit = width > maxWidth ? maxWidth / width : 1.0f;
  const float narrowing = std::max(fit, minNarrowing);
  const float shrink = fit / narrowing;  // 1 unless narrowing alone is not enough
  transform().SetLocalScale({narrowing * shrink, shrink, 1});
}

}  // namespace clackworks::content
