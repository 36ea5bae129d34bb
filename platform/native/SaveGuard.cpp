/*
 * Decides whether a game may start on a folder: it takes the lock first, and looks at the save
 * file only if no other game holds it.
 */
#include "platform/native/SaveGuard.hpp"

#include "platform/native/FileStorage.hpp"

namespace orv {

SaveGuard::SaveGuard(const std::string& folder) : lock_(folder) {
  // Only `taken` stops here; a folder that can't be locked still has its save file checked.
  if (lock_.result() == SaveLock::Result::taken) {
    mayPlay_ = false;
    message_ = lock_.takenMessage();
    return;
  }
  const std::string path = FileStorage::pathIn(folder);
  switch (FileStorage::access(folder)) {
    case FileStorage::Access::readable:
      break;
    case FileStorage::Access::denied:
      mayPlay_ = false;
      message_ = "no permission to read the save file " + path +
                 " (it may have been saved by another user, for instance under sudo). "
                 "Give it back to yourself, for instance with: sudo chown $USER '" +
                 path + "'";
      break;
    // mayPlay_ stays true: FileStorage refuses every write over such a thing, so playing can't
    // harm it.
    case FileStorage::Access::notAFile:
      message_ = path +
                 " is not a plain file; it is left as it is, and this game starts anew and is "
                 "not saved. Move it away to save again.";
      break;
  }
}

}  // namespace orv
