#pragma once
// The log: one line per message on stderr, prefixed by its level; debug lines are printed only
// once the minimum level is lowered to Debug. Tests capture every line, whatever the minimum,
// with a ScopedLogCapture to check what was said.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view message);
void SetMinimumLevel(LogLevel level);  // Info by default
inline void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }
}  // namespace Log

struct LogLine {
  LogLevel level;
  std::string message;
};

// While alive, log lines go into `lines` instead of stderr. Captures nest.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  int Count(LogLevel level) const;

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
  ScopedLogCapture* outer_;
};

}  // namespace platform
