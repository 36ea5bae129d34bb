#pragma once
// Bringing a backup back under a game that plays (the desktop window's history list): the
// game's moment is saved first, so the copy kept before the restore holds all the player had;
// the backup then becomes the save (restoreBackup: never torn, the lock still held); and the
// game starts again from it in the same process, through the same load as any start. When
// anything fails the game plays on as it was.

#include <cstdint>
#include <optional>
#include <string>

#include "Orvanelle.hpp"
#include "platform/native/Backups.hpp"

namespace orv {

class FileStorage;

// `game` runs over `platform`, whose storage writes to `file`, the save in `folder`; `which`
// as restoreBackup takes it. On success `game` is a new game started with `seed` from the
// restored save. An English reason in `error` otherwise.
bool restartFromBackup(std::optional<Game>& game, Platform& platform, const std::string& folder,
                       FileStorage& file, const std::string& which, std::uint64_t seed,
                       const WallClock& now, std::string& error);

}  // namespace orv
