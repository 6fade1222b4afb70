// The rich-text parser of text labels: whatever the text, the runs hold exactly the text without
// its tags, none is empty, neighbours differ in colour, and every colour is a real colour.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/canvas/rich_text.h"

namespace {
void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "rich_text_fuzz: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const glm::vec4 base{0.2f, 0.4f, 0.6f, 0.5f};
  const std::vector<platform::TextRun> runs = platform::ParseRichText(text, base);
  std::string joined;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Check(!runs[i].text.empty(), "an empty run");
    if (i > 0) Check(runs[i].color != runs[i - 1].color, "neighbour runs of one colour");
    for (int c = 0; c < 4; ++c)
      Check(std::isfinite(runs[i].color[c]) && runs[i].color[c] >= 0 && runs[i].color[c] <= 1,
            "a colour out of range");
    joined += runs[i].text;
  }
  Check(joined == platform::StripRichText(text), "the runs do not hold the text without its tags");
  return 0;
}
