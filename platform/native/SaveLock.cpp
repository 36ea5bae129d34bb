#include "platform/native/SaveLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "Orvanelle.hpp"

namespace orv {
namespace {

// As carefully as the save itself: a symbolic link there is not followed (a dangling one
// would have the game make a file wherever it points), and whatever stands at that name (a
// pipe, say) does not hold the game up.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;

}  // namespace

SaveLock::SaveLock(const std::string& folder)
    : folder_(folder), path_(folder + "/" + std::string(kSaveFileName) + ".lock") {
  result_ = take();
}

SaveLock::~SaveLock() {
  // Closing lets the locks go.
  if (fd_ >= 0) ::close(fd_);
  if (folderFd_ >= 0) ::close(folderFd_);
}

namespace {

// An exclusive lock without waiting: 0, or the errno (EWOULDBLOCK: another holds it).
int lockNow(int fd) {
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0 ? 0 : errno;
}

bool sameFile(const struct stat& a, dev_t device, ino_t inode) {
  return a.st_dev == device && a.st_ino == inode;
}

}  // namespace

bool SaveLock::folderHeld() const {
  if (!folderLockable_) return true;
  struct stat now {};
  return folderFd_ >= 0 && ::stat(folder_.c_str(), &now) == 0 &&
         sameFile(now, folderDevice_, folderInode_);
}

bool SaveLock::fileHeld() const {
  struct stat now {};
  return fd_ >= 0 && ::lstat(path_.c_str(), &now) == 0 && sameFile(now, device_, inode_);
}

SaveLock::Result SaveLock::take() {
  if (!folderHeld()) {
    const Result folder = takeFolder();
    if (folder != Result::held) return folder;
  }
  return fileHeld() ? Result::held : takeFile();
}

SaveLock::Result SaveLock::takeFolder() {
  const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::unlocked;  // no folder (yet), or none that can be opened
  struct stat info {};
  const int error = ::fstat(fd, &info) == 0 ? lockNow(fd) : EBADF;
  if (error == EWOULDBLOCK) {
    ::close(fd);
    return Result::taken;
  }
  if (error != 0) {
    // A file system that locks no folders (some network ones): the lock file alone.
    ::close(fd);
    folderLockable_ = false;
    return Result::held;
  }
  if (folderFd_ >= 0) ::close(folderFd_);
  folderFd_ = fd;
  folderDevice_ = info.st_dev;
  folderInode_ = info.st_ino;
  return Result::held;
}

SaveLock::Result SaveLock::takeFile() {
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  // A lock file this game may read but not write (one left read-only) still takes a lock.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(path_.c_str(), O_RDONLY | kOpenFlags);
  }
  if (fd < 0) {
    // Nothing there and none can be made: a folder the game may not write (or none yet).
    // Something there that cannot be opened: another user's file, or a link.
    struct stat info {};
    return ::lstat(path_.c_str(), &info) == 0 ? Result::blocked : Result::unlocked;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Result::blocked;
  }
  const int error = lockNow(fd);
  if (error != 0) {
    ::close(fd);
    return error == EWOULDBLOCK ? Result::taken : Result::unlocked;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  return Result::held;
}

SaveLock::Hold SaveLock::keep() {
  if (lost_) return Hold::lost;
  if (fd_ >= 0 && folderHeld() && fileHeld()) return Hold::held;
  // The folder is made again first, with the lock in it before anything else is written.
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  switch (take()) {
    case Result::held:
      result_ = Result::held;
      return Hold::retaken;
    case Result::taken:
      // Another game has the folder now; this one lets go of its own, stale locks too.
      lost_ = true;
      if (fd_ >= 0) ::close(fd_);
      if (folderFd_ >= 0) ::close(folderFd_);
      fd_ = folderFd_ = -1;
      return Hold::lost;
    case Result::blocked:
    case Result::unlocked:
      break;
  }
  return Hold::notHeld;
}

std::string SaveLock::takenMessage() const {
  return "Orvanelle is already running on the save folder of " + folder_ +
         ". Close that game first: two games on one save would undo each other's progress.";
}

std::string SaveLock::blockedMessage() const {
  return "cannot lock the save folder: " + path_ +
         " is not a plain file this user may open (it may have been left by another user, for "
         "instance under sudo, or be a link). Without the lock two games could undo each "
         "other's progress. Once no game runs there, remove it, for instance with: rm -f '" +
         path_ + "'";
}

}  // namespace orv
