/*
 * Sends each message to the innermost live capture or, failing that, to stderr if its level
 * reaches the minimum. Captures form a stack linked through outer_, so they must be destroyed in
 * reverse order of construction.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform {
namespace {
// The log is the one process-wide sink: it has to work before and without a world.
ScopedLogCapture* current_capture = nullptr;
LogLevel minimum_level = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "log";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (current_capture) {
    current_capture->lines_.push_back({level, std::string(message)});
    return;
  }
  if (level < minimum_level) return;
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) { minimum_level = level; }

ScopedLogCapture::ScopedLogCapture() : outer_(current_capture) { current_capture = this; }
// Hands logging back to the enclosing capture, or to stderr when outer_ is null.
ScopedLogCapture::~ScopedLogCapture() { current_capture = outer_; }

int ScopedLogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& line : lines_) n += line.level == level;
  return n;
}

}  // namespace platform
