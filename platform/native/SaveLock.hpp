#pragma once
// One game at a time on a save folder. Two games on one folder would each autosave their
// own progress over the other's; the first to start holds an advisory lock on a file beside
// the save (orvanelle.ini.lock) for as long as it plays, and a second one is turned away
// before it reads or writes anything.

#include <string>

namespace orv {

class SaveLock {
 public:
  enum class Result {
    held,     // this game has the folder to itself
    taken,    // another game plays on this folder now
    unlocked  // no lock file could be made (a read-only folder): nothing can be saved there
              // either, so the game plays on without one
  };

  explicit SaveLock(const std::string& folder);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  Result result() const { return result_; }
  const std::string& path() const { return path_; }
  // What a turned-away game tells the player.
  std::string takenMessage() const;

 private:
  std::string path_;
  int fd_ = -1;
  Result result_ = Result::unlocked;
};

}  // namespace orv
