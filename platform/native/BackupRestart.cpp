#include "platform/native/BackupRestart.hpp"

#include "platform/native/FileStorage.hpp"

namespace orv {

bool restartFromBackup(std::optional<Game>& game, Platform& platform, const std::string& folder,
                       FileStorage& file, const std::string& which, std::uint64_t seed,
                       const WallClock& now, std::string& error) {
  if (!game || game->ended()) {
    error = "no game plays";
    return false;
  }
  // The copy is read before the game's moment is saved: that save may turn the slots over,
  // and the copy the player chose then stands at another name.
  BackupCopy copy;
  std::string text;
  if (!readBackup(folder, which, copy, text, error)) return false;
  game->suspend();
  if (!bringBack(folder, file, text, now, error)) return false;
  // The old game goes without another save: its moment is the before-restore copy now.
  game.reset();
  // Nothing of its sound outlasts it: the new game starts its own, as at any start.
  platform.audio.stopAll();
  game.emplace(platform, seed);
  game->start();
  return true;
}

}  // namespace orv
