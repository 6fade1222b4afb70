// The command line: the bytes are the arguments, separated by NUL bytes. Whatever they hold, the
// parser refuses them in one line or gives options within their limits that, written back out
// as a command line, parse to the same options (so nothing accepted is lost or misread, and an
// empty folder or file name is never accepted: written back it would be refused).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"

using clackworks::app::Options;
using clackworks::app::ParseOptions;

namespace {

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "options_fuzz: %s\n", what);
  std::abort();
}

std::vector<std::string> CommandLine(const Options& o) {
  std::vector<std::string> args;
  auto flag = [&args](bool on, const char* name) {
    if (on) args.emplace_back(name);
  };
  flag(o.headless, "--headless");
  flag(o.autoplay, "--autoplay");
  flag(o.help, "--help");
  flag(o.version, "--version");
  if (o.seconds != 0) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, o.seconds);
    args.insert(args.end(), {"--seconds", std::string(text, written.ptr)});
  }
  if (!o.screenshot.empty()) args.insert(args.end(), {"--screenshot", o.screenshot.string()});
  if (!o.dataDir.empty()) args.insert(args.end(), {"--data-dir", o.dataDir.string()});
  if (o.seed) args.insert(args.end(), {"--seed", std::to_string(*o.seed)});
  return args;
}

bool Same(const Options& a, const Options& b) {
  return a.headless == b.headless && a.seconds == b.seconds && a.autoplay == b.autoplay &&
         a.screenshot == b.screenshot && a.dataDir == b.dataDir && a.seed == b.seed && a.help == b.help &&
         a.version == b.version;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  if (size > 0) args.emplace_back();
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) args.emplace_back();
    else args.back() += static_cast<char>(data[i]);
  }
  const clackworks::app::ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) return 0;
  const Options& o = parsed.options;
  Check(o.seconds == 0 || (o.seconds >= Options::kFrameSeconds && o.seconds <= Options::kMaxSeconds),
        "accepted --seconds outside its limits");
  const clackworks::app::ParseResult again = ParseOptions(CommandLine(o));
  Check(again.error.empty(), "accepted options that, written out, are refused");
  Check(Same(o, again.options), "accepted options that, written out, parse differently");
  return 0;
}
