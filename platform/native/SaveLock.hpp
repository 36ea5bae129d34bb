#pragma once
// One game at a time on a save folder. Two games on one folder would each autosave their
// own progress over the other's; the first to start holds an advisory lock on a file beside
// the save (orvanelle.ini.lock) for as long as it plays, and a second one is turned away
// before it reads or writes anything.
//
// The folder itself is locked too (where the file system allows), so that a lock file
// deleted while a game plays does not let a second game in.
//
// A game writes the save only while it holds the lock, and checks before each save that it
// still does: that the lock's name and the folder's still lead to the very file and folder
// it locks. When they no longer do (the lock file deleted, the save folder deleted or moved
// while the game plays), the game takes the lock again (making the folder anew) before it
// writes, unless another game has taken it meanwhile: then this game never writes again in
// this run.

#include <sys/types.h>

#include <string>

namespace orv {

class SaveLock {
 public:
  enum class Result {
    held,     // this game has the folder to itself
    taken,    // another game plays on this folder now
    blocked,  // a lock file is there that this game may not open or lock (another user's,
              // a symbolic link, not a plain file): the game must not start
    unlocked  // no lock file could be made (a read-only folder): nothing can be saved there
              // either, so the game plays on without one, and saves only once it has one
  };

  explicit SaveLock(const std::string& folder);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  Result result() const { return result_; }
  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }
  // What a turned-away game tells the player.
  std::string takenMessage() const;
  std::string blockedMessage() const;

  // Before each save: whether this game may write now.
  enum class Hold {
    held,     // it holds the lock on the file at the lock's name, as before
    retaken,  // the name led elsewhere or nowhere; the lock is held again now
    notHeld,  // no lock can be had now (the folder cannot be made or written); try again later
    lost      // another game holds it: this game never writes again in this run
  };
  Hold keep();

 private:
  // Locks the folder and the lock file, each unless this game holds it already.
  Result take();
  Result takeFolder();
  Result takeFile();
  bool folderHeld() const;
  bool fileHeld() const;

  std::string folder_;
  std::string path_;
  int fd_ = -1;  // the lock file
  dev_t device_ = 0;
  ino_t inode_ = 0;
  int folderFd_ = -1;
  bool folderLockable_ = true;  // false where the file system locks no folders
  dev_t folderDevice_ = 0;
  ino_t folderInode_ = 0;
  bool lost_ = false;
  Result result_ = Result::unlocked;
};

}  // namespace orv
