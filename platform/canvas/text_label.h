#pragma once
// TextLabel: a text element with text and colour. Below a canvas it is screen text laid out in
// its rectangle; on a plain transform it is world-space text in the scene (the renderer decides
// which from where it stands). With `richText`, colour tags in the text (see rich_text.h) colour
// parts of it; Runs() gives the coloured pieces the renderer draws. An outline (a colour with
// alpha above 0) draws four copies of the text in that colour, `outline.offset` label units out
// to the right, left, up and down, beneath the text — as four labels would, in one pass.
#include <string>
#include <vector>

#include "platform/canvas/alignment.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rich_text.h"
#include "platform/core/event.h"

namespace platform {

class TextLabel : public Graphic {
 public:
  float fontSize = 36;  // line height: canvas units on a canvas, world units in the scene
  Alignment alignment = Alignment::MiddleCenter;
  bool richText = true;
  struct Outline {
    glm::vec4 color{0};  // straight alpha; 0: no outline
    float offset = 0;    // how far each copy stands out, in the label's units
    bool operator==(const Outline&) const = default;
  } outline;

  // Raised by SetText when the text changes, so that what depends on the text follows it
  // without asking every frame.
  Event<> onTextChanged;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    onTextChanged.Invoke();
  }

  // The text in runs of one colour, tags taken out; the label's colour is the base colour.
  const std::vector<TextRun>& Runs() const;
  // The text as shown, without tags.
  std::string PlainText() const;

 private:
  std::string text_;
  // Runs() keeps its last answer until the text, the colour or `richText` change.
  mutable std::vector<TextRun> runs_;
  mutable std::string runsText_;
  mutable glm::vec4 runsColor_{-1.0f};
  mutable bool runsRich_ = false;
};

}  // namespace platform
