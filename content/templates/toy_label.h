#pragma once
// ToyLabel: keeps a toy's "+amount" label readable on its sphere. The label keeps its font size
// (11 px and more of digit height on a 540 x 960 screen) and is narrowed to fit the sphere's
// width as the amount grows; only when narrowing alone would squeeze the digits too thin does
// it shrink as a whole. A dark outline (the label's own: four copies of the text a hair out in
// each direction) makes it read on every level colour, the pale ones included. It fits again
// when the label's text changes while it is active and enabled, and when it becomes so.
//
//   label.maxWidth = 0.86f * 2 * kSphereRadius;  // in the label's parent's units
#include <string>

#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks::content {

class ToyLabel : public platform::Component {
 public:
  float maxWidth = 1;          // the widest the text may be, in the parent's units
  float minNarrowing = 0.62f;  // the thinnest the digits are drawn, as a share of their width
  // Given to the label when this wakes.
  float outlineOffset = 0.05f;  // how far each outline copy stands out, in the label's units
  glm::vec4 outlineColor{0.05f, 0.04f, 0.10f, 0.85f};

  // The width of `text` at `fontSize` in DejaVu Sans Bold (digits, "+" and "$"; other
  // characters count as a digit).
  static float TextWidth(const std::string& text, float fontSize);

  void Awake() override;
  void OnEnable() override;

 private:
  void FitIfChanged();
  void Fit(const std::string& text);

  platform::Ref<platform::TextLabel> label_;
  std::string fitted_;
  bool fittedOnce_ = false;
};

}  // namespace clackworks::content
