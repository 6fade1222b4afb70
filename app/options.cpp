/*
 * Turns the argument list into Options, or into one error message. ParseOptions walks the
 * arguments once and hands number texts to the strict Parse helpers, which accept a value only if
 * the whole text is a number in range; the first refusal ends the walk. Options set before an
 * error stay in the result, so callers must look at error first.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

#include "platform/core/float_chars.h"
#include "platform/packages/data_folder.h"

namespace clackworks::app {
namespace {

// A finite number of seconds from one frame to the maximum (so a run plays at least one frame
// and its frame count is a plain whole number).
bool ParseSeconds(const std::string& text, double& out) {
  double seconds = 0;
  if (!platform::ParseDouble(text, seconds) || !std::isfinite(seconds)) return false;
  // One frame is about 0.01667 s, so 0.016 is refused, while 86400 itself is accepted.
  if (seconds < Options::kFrameSeconds || seconds > Options::kMaxSeconds) return false;
  out = seconds;
  return true;
}

bool ParseSeed(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The test ptr == end refuses trailing text such as 12abc. Empty text, a minus sign and a number
  // too big for 64 bits come back as errors in ec.
  return ec == std::errc() && ptr == end;
}

bool ParseUnixSeconds(const std::string& text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // A negative number parses and is written to out before it is refused, so out counts only when
  // this returns true.
  return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

std::string UsageText() {
  // The limits 1/60 and 86400 are typed out here and in the --seconds error text, so they must be
  // changed together with the constants in Options.
  return "usage: clackworks [options]\n"
         "  --headless         run without a window, as fast as the machine allows, and print a\n"
         "                     JSON summary when done\n"
         "  --seconds N        play N seconds of game time (headless default 60; in a window,\n"
         "                     close after N real seconds); N from 1/60 (one frame) to 86400\n"
         "  --autoplay         let the automatic player use the pointer\n"
         "  --screenshot FILE  write a PNG of the game after the played seconds\n"
         "  --data-dir DIR     keep the saved game and analytics in DIR (default: " +
         platform::DefaultDataFolder().string() +
         ")\n"
         "  --seed N           seed the random numbers\n"
         "  --now SECONDS      take the wall clock at the start to be SECONDS since 1970 (UTC);\n"
         "                     it then advances with the game (for time away)\n"
         "  --help             show this text\n"
         "  --version          show the version\n"
         "keys in the window:\n"
         "  Esc                close the open page, else quit (the game is saved)\n"
         "  F1                 the debug inspector\n"
         "  F2                 debug lines\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  auto value = [&](std::size_t& i, const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      result.error = flag + " needs a value";
      return nullptr;
    }
    // Moving i on here keeps the loop from reading the value as an option. The value is taken
    // whatever it looks like: --screenshot --headless names the file --headless.
    return &args[++i];
  };
  for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--seconds") {
      // A null v means that value has already set the error, which must not be replaced.
      if (const std::string* v = value(i, a); v && !ParseSeconds(*v, o.seconds))
        result.error = "--seconds takes a number from 1/60 to 86400, not '" + *v + "'";
    } else if (a == "--screenshot") {
      if (const std::string* v = value(i, a)) {
        if (v->empty()) result.error = "--screenshot takes a file name, not ''";
        else o.screenshot = *v;
      }
    } else if (a == "--data-dir") {
      if (const std::string* v = value(i, a)) {
        if (v->empty()) result.error = "--data-dir takes a folder, not ''";
        else o.dataDir = *v;
      }
    } else if (a == "--seed") {
      std::uint64_t seed = 0;
      if (const std::string* v = value(i, a)) {
        if (ParseSeed(*v, seed)) o.seed = seed;
        else result.error = "--seed takes a whole number, not '" + *v + "'";
      }
    } else if (a == "--now") {
      std::int64_t now = 0;
      if (const std::string* v = value(i, a)) {
        if (ParseUnixSeconds(*v, now)) o.now = now;
        else result.error = "--now takes whole seconds since 1970 (UTC), not '" + *v + "'";
      }
    } else {
      result.error = "unknown option '" + a + "' (see --help)";
    }
  }
  return result;
}

}  // namespace clackworks::app
