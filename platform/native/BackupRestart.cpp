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
  game->suspend();
  BackupCopy restored;
  if (!restoreBackup(folder, file, which, now, restored, error)) return false;
  // The old game goes without another save: its moment is the before-restore copy now.
  game.reset();
  game.emplace(platform, seed);
  game->start();
  return true;
}

}  // namespace orv
