#pragma once
// What a native front end checks on its save folder before a game starts there: that the
// folder can be looked into, that no other game plays on it (the lock is then held for as
// long as the guard lives), and what stands at the save file's name. The front end shows the
// message and, when the game may not start, stops without touching the save.

#include <string>

#include "platform/native/SaveLock.hpp"

namespace orv {

class SaveGuard {
 public:
  explicit SaveGuard(const std::string& folder);

  // False: the game must not start (the folder may not be looked into, another game plays
  // on it, its lock file cannot be had, or the save file is one the game cannot read:
  // starting anew would bury it).
  bool mayPlay() const { return mayPlay_; }
  // What to tell the player, also when the game may play (empty: nothing to tell).
  const std::string& message() const { return message_; }
  // The lock, for the storage to check before each save.
  SaveLock& lock() { return lock_; }

 private:
  SaveLock lock_;
  bool mayPlay_ = true;
  std::string message_;
};

}  // namespace orv
