// The command line: the bytes are the arguments, separated by NUL bytes. Whatever they hold, the
// parser answers with options within their limits or with one line saying why not.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"

using clackworks::app::Options;

namespace {
void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "options_fuzz: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  if (size > 0) args.emplace_back();
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) args.emplace_back();
    else args.back() += static_cast<char>(data[i]);
  }
  const clackworks::app::ParseResult parsed = clackworks::app::ParseOptions(args);
  if (!parsed.error.empty()) return 0;
  const Options& o = parsed.options;
  Check(o.seconds == 0 || (o.seconds >= Options::kFrameSeconds && o.seconds <= Options::kMaxSeconds),
        "accepted --seconds outside its limits");
  for (const std::string& a : args) {
    if (a == "--data-dir") Check(!o.dataDir.empty(), "accepted an empty --data-dir");
  }
  return 0;
}
