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

#include "platform/native/FileWrites.hpp"
#include "platform/native/SaveLock.hpp"

namespace orv {
namespace {

namespace fs = std::filesystem;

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
// for good); -1 with errno set when it cannot be. An open that a signal interrupts (on a
// network or FUSE file system) is made again.
int openToRead(const std::string& path) {
  constexpr int kMostInterruptions = 100;
  int fd = -1;
  for (int i = 0; i < kMostInterruptions; ++i) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0 || errno != EINTR) break;
  }
  return fd;
}

ssize_t readSome(int fd, char* buf, std::size_t want) {
  ssize_t n = 0;
  do {
    n = ::read(fd, buf, want);
  } while (n < 0 && errno == EINTR);
  return n;
}

}  // namespace

FileStorage::FileStorage(std::string folder, SaveLock* lock)
    : folder_(std::move(folder)), path_(pathIn(folder_)), lock_(lock) {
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

// [SECTION] Reading ------------------------------------------------------------------------

SaveRead FileStorage::read() {
  if (unwritten_) return SaveRead::of(*unwritten_);
  std::string text;
  Outcome outcome = Outcome::failed;
  for (int attempt = 1; attempt <= kReadAttempts; ++attempt) {
    if (attempt > 1) ::usleep(kReadRetryMilliseconds * 1000);
    text.clear();
    outcome = readOnce(text);
    if (outcome != Outcome::failed) break;
  }
  trouble_ = outcome == Outcome::denied     ? Trouble::denied
             : outcome == Outcome::notAFile ? Trouble::notAFile
             : outcome == Outcome::failed   ? Trouble::failed
                                            : Trouble::none;
  switch (outcome) {
    case Outcome::text:
      return SaveRead::of(std::move(text));
    case Outcome::none:
      return SaveRead::none();
    default:
      return SaveRead::failed();
  }
}

FileStorage::Outcome FileStorage::readOnce(std::string& text) {
  troubleError_ = 0;
  const int fd = openToRead(path_);
  if (fd < 0) {
    troubleError_ = errno;
    if (errno == ENOENT || errno == ENOTDIR) {
      keepAside_ = false;
      known_ = false;  // not there (or its folder is not): a new game
      return Outcome::none;
    }
    return errno == EACCES || errno == EPERM ? Outcome::denied : Outcome::failed;
  }
  const auto done = [fd](Outcome outcome) {
    ::close(fd);
    return outcome;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    troubleError_ = errno;
    return done(Outcome::failed);
  }
  if (!S_ISREG(info.st_mode)) return done(Outcome::notAFile);
  char buf[65536];
  while (text.size() < kMaxReadBytes) {
    const std::size_t want = std::min(sizeof buf, kMaxReadBytes - text.size());
    const ssize_t n = readSome(fd, buf, want);
    if (n < 0) {
      troubleError_ = errno;
      return done(Outcome::failed);
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  bool oversized = false;
  if (text.size() == kMaxReadBytes) {
    // More than the game reads: its whole lines within the cap, the last one perhaps cut off
    // (a cut number would read as another number) left out.
    char next = 0;
    const ssize_t more = readSome(fd, &next, 1);
    if (more < 0) {
      troubleError_ = errno;
      return done(Outcome::failed);
    }
    if (more > 0) {
      oversized = true;
      const std::size_t end = text.find_last_of("\n\r");
      text.resize(end == std::string::npos ? 0 : end + 1);
    }
  }
  keepAside_ = oversized;
  known_ = true;
  knownDevice_ = info.st_dev;
  knownInode_ = info.st_ino;
  return done(Outcome::text);
}

// [SECTION] Writing ------------------------------------------------------------------------

bool FileStorage::write(std::string_view text) {
  const auto failed = [&] {
    unwritten_ = std::string(text);
    return false;
  };
  if (!mayWrite()) return failed();
  if (pendingCopy_) {
    // The damaged file must be kept before this write replaces it.
    if (!replace(freeDamagedName(), *pendingCopy_)) return failed();
    pendingCopy_.reset();
    keptDamagedCopy_ = true;
  }
  if (!mayReplaceSave()) return failed();
  if (keepAside_) {
    // The new save goes on the disk first, under its temporary name; then the whole
    // original is kept aside; only then does the new one take its name. A kill at any
    // moment leaves the original at one of its names, and a save at the save's.
    std::string temp;
    ino_t inode = 0;
    dev_t device = 0;
    if (!writeTemp(text, temp, inode, device)) return failed();
    if (!keepOriginalAside()) {
      ::unlink(temp.c_str());
      return failed();
    }
    keepAside_ = false;
    keptDamagedCopy_ = true;
    if (!commit(temp, path_)) return failed();
    known_ = true;
    knownDevice_ = device;
    knownInode_ = inode;
  } else if (!replace(path_, text)) {
    return failed();
  }
  unwritten_.reset();
  // The save at its name is now one this game wrote: sound to keep a copy of.
  if (backups_) backups_->afterSoundSave();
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

bool FileStorage::mayWrite() {
  if (lock_ == nullptr) return true;
  if (displaced_) return false;
  switch (lock_->keep()) {
    case SaveLock::Hold::held:
      return true;
    case SaveLock::Hold::retaken:
      // While the lock was not this game's, another game may have played here and saved:
      // its save is not written over.
      if (saveIsOwn()) return true;
      displaced_ = true;
      return false;
    case SaveLock::Hold::notHeld:
      return false;
    case SaveLock::Hold::lost:
      displaced_ = true;
      return false;
  }
  return false;
}

bool FileStorage::saveIsOwn() const {
  struct stat info {};
  if (::lstat(path_.c_str(), &info) != 0) return errno == ENOENT;
  return known_ && info.st_dev == knownDevice_ && info.st_ino == knownInode_;
}

bool FileStorage::mayReplaceSave() const {
  const int fd = openToRead(path_);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  struct stat info {};
  const bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return plain;
}

bool FileStorage::replace(const std::string& target, std::string_view text) {
  std::string temp;
  ino_t inode = 0;
  dev_t device = 0;
  if (!writeTemp(text, temp, inode, device) || !commit(temp, target)) return false;
  if (target == path_) {
    known_ = true;
    knownDevice_ = device;
    knownInode_ = inode;
  }
  return true;
}

bool FileStorage::writeTemp(std::string_view text, std::string& temp, ino_t& inode, dev_t& device) {
  int fd = openTemp(path_, temp);
  // Without a lock the folder is made here; with one, only the lock makes it, so that it
  // never comes back without the lock in it.
  if (fd < 0 && errno == ENOENT && lock_ == nullptr) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fd = openTemp(path_, temp);
  }
  if (fd < 0) return false;
  struct stat info {};
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0 && ::fstat(fd, &info) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  inode = info.st_ino;
  device = info.st_dev;
  return true;
}

bool FileStorage::commit(const std::string& temp, const std::string& target) {
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder_);
  return true;
}

bool FileStorage::keepOriginalAside() {
  const std::string aside = freeDamagedName();
  if (::link(path_.c_str(), aside.c_str()) == 0) {
    syncFolder(folder_);
    return true;
  }
  if (errno == ENOENT) return true;  // gone meanwhile: nothing left to keep
  // No second names on this file system (a USB stick's FAT, some network shares): a copy,
  // made as a save is.
  return copyAside(aside);
}

bool FileStorage::copyAside(const std::string& aside) {
  const int from = openToRead(path_);
  if (from < 0) return errno == ENOENT;
  std::string temp;
  const int to = openTemp(path_, temp);
  if (to < 0) {
    ::close(from);
    return false;
  }
  char buf[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = readSome(from, buf, sizeof buf);
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!writeAll(to, std::string_view(buf, static_cast<std::size_t>(n)))) {
      ok = false;
      break;
    }
  }
  ::close(from);
  ok = ok && ::fsync(to) == 0;
  ok = ::close(to) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  return commit(temp, aside);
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
