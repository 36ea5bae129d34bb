#include "platform/native/SaveLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "Orvanelle.hpp"

namespace orv {

SaveLock::SaveLock(const std::string& folder)
    : path_(folder + "/" + std::string(kSaveFileName) + ".lock") {
  // O_NONBLOCK: whatever stands at that name (a pipe, say) must not hold the game up.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd_ < 0) return;
  int locked = 0;
  do {
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    result_ = Result::held;
  } else if (errno == EWOULDBLOCK) {
    result_ = Result::taken;
  }
  if (result_ != Result::held) {
    ::close(fd_);
    fd_ = -1;
  }
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

std::string SaveLock::takenMessage() const {
  return "Orvanelle is already running on the save folder of " + path_.substr(0, path_.rfind('/')) +
         ". Close that game first: two games on one save would undo each other's progress.";
}

}  // namespace orv
