/*
 * Replaces, reads and sets aside whole files, so that whoever opens a path finds the old content
 * or the new, not a mix. write fills a temporary file beside the target and renames it over;
 * moveAside renames a file to a name not yet taken. Failures come back as false, nullopt or an
 * empty path.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
// write may take fewer bytes than asked, so the loop goes on from where it stopped: 10 bytes taken
// as 4 and then 6 need two rounds. A call interrupted by a signal is simply repeated.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A rename is a change to the folder, so the folder needs its own fsync for the new name to
// outlast a power cut. A folder that cannot be opened is skipped without failing the write.
void syncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

bool AtomicFile::write(const std::filesystem::path& path, const std::string& bytes, int mode) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp = path;
  // Added to the full path, so the file lands in the target's folder and rename stays within one
  // file system. The process id keeps two processes apart: save in process 42 becomes save.tmp42.
  tmp += ".tmp" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    Log::error("cannot write " + tmp.string() + ": " + std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // Kept before close, which may overwrite errno.
  int err = errno;
  ::close(fd);
  // The rename runs only when the data has reached the disk; until then the old file is untouched.
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    if (ok) err = errno;
    Log::error("cannot write " + path.string() + ": " + std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  syncFolder(path.parent_path());
  return true;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
  // A directory opens as a stream too, and reads as empty.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

std::filesystem::path AtomicFile::moveAside(const std::filesystem::path& path, const std::string& reason) {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                   .count();
  const std::string base = path.string() + "." + reason + "-" + std::to_string(stamp);
  std::error_code ec;
  // Never over a copy set aside earlier in the same second: rename would replace it.
  std::filesystem::path aside = base;
  // A failed check counts as a taken name. With stamp 500 the names tried are save.corrupt-500,
  // save.corrupt-500-1 and so on up to -1000.
  for (int n = 1; std::filesystem::exists(aside, ec) || ec; ++n) {
    if (n > 1000) return {};
    aside = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(path, aside, ec);
  if (ec) return {};
  return aside;
}

}  // namespace engine
