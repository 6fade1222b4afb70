#pragma once
// Small file steps shared by the packages that write to the data folder. None of them throws;
// failures come back as false / nullopt with a short reason for the caller's message.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// A file read for its contents only when it is a regular file of at most `maxBytes`. A FIFO,
// device or socket in its place is reported without being opened for blocking reads, so a
// reader never hangs on one.
struct BoundedRead {
  enum class Status { kRead, kMissing, kNotARegularFile, kTooLarge, kUnreadable };
  Status status = Status::kMissing;
  std::string text;    // kRead: the whole file
  std::string reason;  // kUnreadable: why
};
BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces `path` with `contents` so that a reader sees either the old file or the whole new one:
// writes "<path>.tmp" in the same folder, flushes it to disk, renames it over `path` and flushes
// the folder. Creates the folder when missing. On failure the temporary file is removed, `path`
// is untouched and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string* error = nullptr);

// Appends `line` and a newline to `path`, creating the folder and file when missing.
bool AppendLine(const std::filesystem::path& path, std::string_view line, std::string* error = nullptr);

// `path` with "<suffix>-<local time YYYYMMDD-HHMMSS>" appended (and "-2", "-3"... when taken).
std::filesystem::path TimestampedSibling(const std::filesystem::path& path, std::string_view suffix);

}  // namespace platform
