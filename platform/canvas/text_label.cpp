/*
 * Compares the inputs with copies from the last parse on each read, so setters need not signal a
 * change; PlainText joins the same cached runs.
 */
#include "platform/canvas/text_label.h"

namespace platform {

// The reference is to the cache, which a later call may overwrite.
const std::vector<TextRun>& TextLabel::Runs() const {
  if (runsText_ != text_ || runsColor_ != Color() || runsRich_ != richText) {
    if (richText) runs_ = ParseRichText(text_, Color());
    else runs_ = text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, Color()}};
    runsText_ = text_;
    runsColor_ = Color();
    runsRich_ = richText;
  }
  return runs_;
}

std::string TextLabel::PlainText() const {
  std::string plain;
  for (const TextRun& run : Runs()) plain += run.text;
  return plain;
}

}  // namespace platform
