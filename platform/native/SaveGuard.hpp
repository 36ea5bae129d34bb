#pragma once
// What a native front end checks on its save folder before a game starts there: that no
// other game plays on it (the lock is then held for as long as the guard lives), and what
// stands at the save file's name. The front end shows the message and, when the game may
// not start, stops without touching the save.

#include <string>

#include "platform/native/SaveLock.hpp"

namespace orv {

class SaveGuard {
 public:
  explicit SaveGuard(const std::string& folder);

  // False: the game must not start (another game plays on the folder, or the save file is
  // one the game has no permission to read: starting anew would bury it).
  bool mayPlay() const { return mayPlay_; }
  // What to tell the player, also when the game may play (empty: nothing to tell).
  const std::string& message() const { return message_; }

 private:
  SaveLock lock_;
  bool mayPlay_ = true;
  std::string message_;
};

}  // namespace orv
