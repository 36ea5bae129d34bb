#include "platform/native/FileStorage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A new temporary file next to `path`, open for writing; -1 when none can be made.
int openTemp(const std::string& path, std::string& temp) {
  temp = path + ".tmp-XXXXXX";
  return ::mkostemp(temp.data(), O_CLOEXEC);
}

}  // namespace

FileStorage::FileStorage(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/" + std::string(kSaveFileName)) {
  // A game killed mid-write leaves its temporary file behind. A young one may belong to
  // another game writing right now, so only old ones go.
  const std::string prefix = std::string(kSaveFileName) + ".tmp";
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::seconds(kStaleTempSeconds);
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (!p.filename().string().starts_with(prefix)) continue;
    std::error_code statError;
    if (!it->is_regular_file(statError)) continue;
    const auto written = fs::last_write_time(p, statError);
    if (!statError && written < cutoff) fs::remove(p, statError);
  }
}

std::optional<std::string> FileStorage::read() {
  if (unwritten_) return unwritten_;
  unreadable_ = false;
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Not there (or its folder is not): a new game. Anything else keeps what is there.
    unreadable_ = errno != ENOENT && errno != ENOTDIR;
    return std::nullopt;
  }
  std::string text;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) <= kMaxReadBytes;
  char buf[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || text.size() + static_cast<std::size_t>(n) > kMaxReadBytes) ok = false;
    if (n <= 0 || !ok) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!ok) {
    unreadable_ = true;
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
  if (unreadable_) {
    if (::rename(path_.c_str(), freeDamagedName().c_str()) != 0 && errno != ENOENT) {
      return failed();
    }
    unreadable_ = false;
  }
  if (!replace(path_, text)) return failed();
  unwritten_.reset();
  return true;
}

void FileStorage::keepDamagedCopy(std::string_view text) {
  if (keptDamagedCopy_) return;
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
