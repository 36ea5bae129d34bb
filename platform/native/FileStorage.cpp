#include "platform/native/FileStorage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace orv {
namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename reaches the disk only once its folder is flushed too.
void syncFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";

// A new temporary file next to `path`, open for writing; -1 when none can be made.
int openTemp(const std::string& path, std::string& temp) {
  temp = path + std::string(kTempSuffix);
  return ::mkostemp(temp.data(), O_CLOEXEC);
}

// A name the game's own temporary files have: the save file's name, ".tmp-" and the six
// letters or digits that mkostemp fills in.
bool isOwnTempName(std::string_view name) {
  const std::string_view stem = ".tmp-";
  if (name.size() != kSaveFileName.size() + kTempSuffix.size() || !name.starts_with(kSaveFileName))
    return false;
  name.remove_prefix(kSaveFileName.size());
  if (!name.starts_with(stem)) return false;
  name.remove_prefix(stem.size());
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// The save file opened to read without waiting on it (a named pipe would wait for a writer
// for good); -1 with errno set when it cannot be.
int openToRead(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

}  // namespace

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)), path_(pathIn(folder_)) {
  // A game killed mid-write leaves its temporary file behind. A young one may belong to
  // another game writing right now, so only old ones go.
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::seconds(kStaleTempSeconds);
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (!isOwnTempName(p.filename().string())) continue;
    std::error_code statError;
    if (!it->is_regular_file(statError)) continue;
    const auto written = fs::last_write_time(p, statError);
    if (!statError && written < cutoff) fs::remove(p, statError);
  }
}

std::string FileStorage::pathIn(const std::string& folder) {
  return folder + "/" + std::string(kSaveFileName);
}

FileStorage::Access FileStorage::access(const std::string& folder) {
  const std::string path = pathIn(folder);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == EACCES ? Access::denied : Access::readable;
  if (!S_ISREG(info.st_mode)) return Access::notAFile;
  const int fd = openToRead(path);
  if (fd < 0) return errno == EACCES || errno == EPERM ? Access::denied : Access::readable;
  ::close(fd);
  return Access::readable;
}

std::optional<std::string> FileStorage::read() {
  if (unwritten_) return unwritten_;
  keepAside_ = false;
  const int fd = openToRead(path_);
  if (fd < 0) {
    // Not there (or its folder is not): a new game. No permission: not to be written over.
    // Anything else keeps what is there, aside.
    if (errno == EACCES || errno == EPERM) {
      untouchable_ = true;
    } else {
      keepAside_ = errno != ENOENT && errno != ENOTDIR;
    }
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    untouchable_ = true;
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buf[65536];
  bool ok = true;
  while (text.size() < kMaxReadBytes) {
    const std::size_t want = std::min(sizeof buf, kMaxReadBytes - text.size());
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  if (ok && text.size() == kMaxReadBytes) {
    // More than the game reads: its whole lines within the cap, the last one perhaps cut off
    // (a cut number would read as another number) left out.
    char next = 0;
    ssize_t more = 0;
    do {
      more = ::read(fd, &next, 1);
    } while (more < 0 && errno == EINTR);
    if (more != 0) {
      keepAside_ = true;
      const std::size_t end = text.find_last_of("\n\r");
      text.resize(end == std::string::npos ? 0 : end + 1);
    }
  }
  ::close(fd);
  if (!ok) {
    keepAside_ = true;
    return std::nullopt;
  }
  return text;
}

bool FileStorage::write(std::string_view text) {
  const auto failed = [&] {
    unwritten_ = std::string(text);
    return false;
  };
  if (pendingCopy_) {
    // The damaged file must be kept before this write replaces it.
    if (!replace(freeDamagedName(), *pendingCopy_)) return failed();
    pendingCopy_.reset();
    keptDamagedCopy_ = true;
  }
  if (untouchable_) return failed();
  if (keepAside_) {
    // The whole original goes aside: a second name for it first, so that there is a save
    // file at every moment; a move where the file system has no second names.
    const std::string aside = freeDamagedName();
    if (::link(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT &&
        ::rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
      return failed();
    }
    keepAside_ = false;
    keptDamagedCopy_ = true;
  }
  if (!replace(path_, text)) return failed();
  unwritten_.reset();
  return true;
}

void FileStorage::keepDamagedCopy(std::string_view text) {
  // An oversized file is kept whole by the next write, not as the part that was read.
  if (keptDamagedCopy_ || keepAside_) return;
  if (!pendingCopy_) pendingCopy_ = std::string(text);
  if (replace(freeDamagedName(), *pendingCopy_)) {
    pendingCopy_.reset();
    keptDamagedCopy_ = true;
  }
  // Otherwise it stays pending, and the next write keeps it first or fails.
}

bool FileStorage::replace(const std::string& target, std::string_view text) {
  std::string temp;
  int fd = openTemp(path_, temp);
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fd = openTemp(path_, temp);
  }
  if (fd < 0) return false;
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder_);
  return true;
}

std::string FileStorage::freeDamagedName() const {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path_ + ".damaged-" + stamp;
  std::string name = base;
  struct stat info {};
  for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace orv
