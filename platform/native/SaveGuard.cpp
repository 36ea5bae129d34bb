#include "platform/native/SaveGuard.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/native/FileStorage.hpp"

namespace orv {

SaveGuard::SaveGuard(const std::string& folder) : lock_(folder) {
  const auto stop = [this](std::string message) {
    mayPlay_ = false;
    message_ = std::move(message);
  };
  // A folder without search permission (mode 666, say) hides every file in it: the fault
  // is the folder's, not the save file's.
  if (::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES) {
    stop("no permission to look into the save folder " + folder +
         " (it needs its x permission to reach the save file in it). Give it back to "
         "yourself, for instance with: chmod u+rwx '" +
         folder + "'");
    return;
  }
  if (lock_.result() == SaveLock::Result::taken || lock_.result() == SaveLock::Result::blocked) {
    stop(lock_.result() == SaveLock::Result::taken ? lock_.takenMessage() : lock_.blockedMessage());
    return;
  }

  const std::string path = FileStorage::pathIn(folder);
  FileStorage probe(folder);
  if (!probe.read().unreadable()) return;
  switch (probe.trouble()) {
    case FileStorage::Trouble::none:
      break;
    case FileStorage::Trouble::denied:
      stop("no permission to read the save file " + path +
           " (it may have been saved by another user, for instance under sudo). "
           "Give it back to yourself, for instance with: sudo chown $USER '" +
           path + "'");
      break;
    case FileStorage::Trouble::notAFile:
      message_ = path +
                 " is not a plain file; it is left as it is, and this game starts anew and is "
                 "not saved. Move it away and start the game again to save.";
      break;
    case FileStorage::Trouble::failed:
      stop("cannot read the save file " + path + " (" + std::strerror(probe.troubleError()) +
           "); it is left as it is, and the game does not start, so that a new game is not "
           "saved over it. Check the disk, or copy the file elsewhere, and start again.");
      break;
  }
}

}  // namespace orv
