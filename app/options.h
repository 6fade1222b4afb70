#pragma once
// The command line of the clackworks program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace clackworks::app {

struct Options {
  static constexpr double kFrameSeconds = 1.0 / 60;  // the shortest --seconds: one frame
  static constexpr double kMaxSeconds = 86400;       // the longest --seconds: a day

  bool headless = false;
  double seconds = 0;  // 0: until the window closes (window) or 60 s (headless); else within the limits
  bool autoplay = false;
  std::filesystem::path screenshot;
  std::filesystem::path dataDir;  // empty: the user's data folder (an empty --data-dir is refused)
  std::optional<std::uint64_t> seed;
  std::optional<std::int64_t> now;  // UTC seconds standing in for the wall clock at the start
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // non-empty: the one-line reason the arguments were refused
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace clackworks::app
