/*
 * Reads and writes whole files, mixing streams with POSIX calls where the file type or durability
 * matters. Both writers first create the parent folder, then report the first failing step through
 * the optional error text. The atomic writer fills and flushes a temporary file before the rename,
 * and flushes the folder after it. The bounded reader checks the type by path, then again on the
 * open descriptor, and reads in chunks under a size limit.
 */
#include "platform/packages/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// Reads errno, so it has to run right after the failing call, before cleanup such as close or
// remove can change the value.
std::string Reason(const std::filesystem::path& path, std::string_view step) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool EnsureFolder(const std::filesystem::path& path, std::string* error) {
  const std::filesystem::path folder = path.parent_path();
  // A bare file name has no parent path and lands in the current folder, so there is nothing to
  // create.
  if (folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    SetError(error, "cannot create folder " + folder.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool WriteAll(int fd, std::string_view contents) {
  // One write may take fewer bytes than asked: if 4 of 10 are taken, the view shrinks to the last
  // 6 and the loop goes on.
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      // Interrupted by a signal before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes a finished rename durable; a failure here loses nothing already on disk, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  // Copying from an empty file sets failbit on `contents`, not on `in`, so an empty file gives an
  // empty string and not nullopt.
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(contents).str();
}

BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  using Status = BoundedRead::Status;
  BoundedRead result;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    // ENOTDIR means a parent in the path is not a folder, so the file cannot exist; `result`
    // already starts as kMissing.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = Status::kUnreadable;
    result.reason = std::strerror(errno);
    return result;
  }
  // A symbolic link is followed, but only after the open below shows what it names.
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
    result.status = Status::kNotARegularFile;
    return result;
  }
  // The path may have changed since lstat, or be a link to something else. O_NONBLOCK keeps the
  // open from waiting on a FIFO without a writer, and O_NOCTTY keeps a terminal from becoming the
  // controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // A link whose target is gone passes lstat and ends up here as missing.
    result.status = errno == ENOENT ? Status::kMissing : Status::kUnreadable;
    result.reason = std::strerror(errno);
    return result;
  }
  // fstat describes the file that was opened, whatever the path names by now.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.status = Status::kNotARegularFile;
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    result.status = Status::kTooLarge;
  } else {
    result.status = Status::kRead;
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        result.status = Status::kUnreadable;
        result.reason = std::strerror(errno);
        break;
      }
      if (got == 0) break;
      result.text.append(buffer, static_cast<std::size_t>(got));
      // Checked after each append, so the text can pass the limit by at most one 64 KiB buffer
      // before reading stops. Exactly `maxBytes` is still accepted.
      if (result.text.size() > maxBytes) {  // grew while being read
        result.status = Status::kTooLarge;
        break;
      }
    }
  }
  ::close(fd);
  if (result.status != Status::kRead) result.text.clear();
  return result;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) {
  if (!EnsureFolder(path, error)) return false;
  std::filesystem::path temporary = path;
  // Staying in the same folder normally keeps both names on one filesystem, which rename needs.
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, Reason(temporary, "cannot create"));
    return false;
  }
  bool ok = WriteAll(fd, contents);
  if (!ok) SetError(error, Reason(temporary, "cannot write"));
  // Flushed before the rename; otherwise a crash could leave the new name on data that had not
  // reached the disk.
  if (ok && ::fsync(fd) != 0) {
    SetError(error, Reason(temporary, "cannot flush"));
    ok = false;
  }
  // Closes even after a failed step, to release the descriptor; testing `ok` keeps the earlier
  // error text from being overwritten.
  if (::close(fd) != 0 && ok) {
    SetError(error, Reason(temporary, "cannot close"));
    ok = false;
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    SetError(error, Reason(path, "cannot replace"));
    ok = false;
  }
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

bool AppendLine(const std::filesystem::path& path, std::string_view line, std::string* error) {
  if (!EnsureFolder(path, error)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) {
    SetError(error, Reason(path, "cannot open"));
    return false;
  }
  out << line << '\n';
  // Pushes the buffered line out now, so a write error shows in the stream state before the result
  // is returned.
  out.flush();
  if (!out) {
    SetError(error, Reason(path, "cannot write"));
    return false;
  }
  return true;
}

std::filesystem::path TimestampedSibling(const std::filesystem::path& path, std::string_view suffix) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path base = path;
  base += std::string(suffix) + "-" + stamp;
  std::filesystem::path candidate = base;
  std::error_code ec;
  // With `ec` passed, a failed lookup counts as not existing and ends the loop. If the base and
  // "-2" are taken, "-3" is returned; the name is not reserved.
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}

}  // namespace platform
