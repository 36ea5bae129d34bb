#pragma once
// --list-backups and --restore-backup: the save's backups for a player at a terminal.

#include <ostream>
#include <string>

namespace orv::desktop {

// One line per backup in `folder` on `out`; the exit code.
int listBackupsCommand(const std::string& folder, std::ostream& out);
// Brings the backup `which` back as the save in `folder`, as a game on it would: turned away
// while another game plays there. The exit code; what happened on `out`, why not on `err`.
int restoreBackupCommand(const std::string& folder, const std::string& which, std::ostream& out,
                         std::ostream& err);

}  // namespace orv::desktop
