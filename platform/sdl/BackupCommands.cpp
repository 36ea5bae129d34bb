#include "platform/sdl/BackupCommands.hpp"

#include <algorithm>

#include "platform/native/Backups.hpp"
#include "platform/native/FileStorage.hpp"
#include "platform/native/SaveGuard.hpp"

namespace orv::desktop {
namespace {

std::string line(const BackupCopy& copy, std::size_t nameWidth) {
  std::string out = copy.name;
  out.append(nameWidth - copy.name.size() + 2, ' ');
  out.append(backupKindLabel(copy.kind)).append("  ");
  if (!copy.readable) return out + "읽을 수 없음";
  return out + localMinute(copy.made) + "  소지금 " + purseText(copy.gold);
}

}  // namespace

int listBackupsCommand(const std::string& folder, std::ostream& out) {
  const std::vector<BackupCopy> copies = listBackups(folder);
  if (copies.empty()) {
    out << "no backups in " << folder << "\n";
    return 0;
  }
  std::size_t width = 0;
  for (const BackupCopy& copy : copies) width = std::max(width, copy.name.size());
  for (const BackupCopy& copy : copies) out << line(copy, width) << "\n";
  return 0;
}

int restoreBackupCommand(const std::string& folder, const std::string& which, std::ostream& out,
                         std::ostream& err) {
  SaveGuard guard(folder);
  if (!guard.mayPlay()) {
    err << "orvanelle: " << guard.message() << "\n";
    return 1;
  }
  FileStorage storage(folder, &guard.lock());
  BackupCopy restored;
  std::string error;
  if (!restoreBackup(folder, storage, which, systemNow, restored, error)) {
    err << "orvanelle: " << error << "\n";
    return 1;
  }
  out << "restored " << restored.name << " (" << backupKindLabel(restored.kind) << ", "
      << localMinute(restored.made) << ", 소지금 " << purseText(restored.gold) << ")\n";
  return 0;
}

}  // namespace orv::desktop
