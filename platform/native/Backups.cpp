#include "platform/native/Backups.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Orvanelle.hpp"
#include "format/Bignum.hpp"
#include "platform/native/FileStorage.hpp"
#include "platform/native/FileWrites.hpp"
#include "state/SaveFile.hpp"

namespace orv {
namespace {

namespace fs = std::filesystem;

struct SlotName {
  BackupKind kind;
  std::string_view word;  // what --restore-backup takes
  std::string_view suffix;
};
constexpr SlotName kSlots[] = {
    {BackupKind::hour, "hour", ".backup-hour"},
    {BackupKind::day, "day", ".backup-day"},
    {BackupKind::week, "week", ".backup-week"},
};
constexpr std::string_view kBeforeImport = ".before-import-";
constexpr std::string_view kBeforeRestore = ".before-restore-";
// Of the copies kept before a restore, this many stay.
constexpr std::size_t kKeptBeforeRestore = 2;
// A copy larger than a save the game reads is not one it made.
constexpr off_t kMostCopyBytes = static_cast<off_t>(FileStorage::kMaxReadBytes);

std::string inFolder(const std::string& folder, std::string_view suffix) {
  return folder + "/" + std::string(kSaveFileName) + std::string(suffix);
}

// What stands at a slot's name.
enum class Slot { missing, young, old, foreign };
Slot lookAt(const std::string& path, std::time_t now, std::time_t age) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Slot::missing : Slot::foreign;
  // A folder, a link or a device a player put there is not this game's to move.
  if (!S_ISREG(info.st_mode)) return Slot::foreign;
  return now - info.st_mtime >= age ? Slot::old : Slot::young;
}

// A plain file's text, or nothing; opened without waiting on a pipe.
bool readPlain(const std::string& path, std::string& text, struct stat& info) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMostCopyBytes;
  char buf[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    ok = text.size() <= static_cast<std::size_t>(kMostCopyBytes);
  }
  ::close(fd);
  return ok;
}

// `from` (a plain file) also at `to`, replacing what is there in one step: a second name
// where the file system has them, else a copy with the same modification time, flushed
// before it takes the name. A kill leaves at most a temporary file, which a later start
// removes.
bool keepUnder(const std::string& folder, const std::string& from, const std::string& to) {
  std::string temp = inFolder(folder, ".tmp-XXXXXX");
  const int reserved = ::mkostemp(temp.data(), O_CLOEXEC);
  if (reserved < 0) return false;
  ::close(reserved);
  ::unlink(temp.c_str());
  if (::link(from.c_str(), temp.c_str()) == 0) {
    if (::rename(temp.c_str(), to.c_str()) == 0) {
      syncFolder(folder);
      return true;
    }
    ::unlink(temp.c_str());
    return false;
  }
  std::string text;
  struct stat info {};
  if (!readPlain(from, text, info)) return false;
  temp = inFolder(folder, ".tmp-XXXXXX");
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  bool ok = writeAll(fd, text) && ::futimens(fd, times) == 0 && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), to.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

// `when` in local time, as strftime's `format` writes it.
std::string localTime(std::time_t when, const char* format) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

std::string stampNow(std::time_t now) {
  return localTime(now, "%Y%m%d-%H%M%S");
}

// The kept copies of one kind, newest first (their names carry the time they were kept).
std::vector<std::string> keptNames(const std::string& folder, std::string_view kind) {
  const std::string prefix = std::string(kSaveFileName) + std::string(kind);
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() > prefix.size() && name.starts_with(prefix)) out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end(), std::greater<>());
  return out;
}

BackupCopy describe(const std::string& folder, BackupKind kind, std::string name) {
  BackupCopy copy{kind, std::move(name)};
  std::string text;
  struct stat info {};
  if (!readPlain(folder + "/" + copy.name, text, info)) return copy;
  copy.readable = true;
  copy.made = info.st_mtime;
  GameState gs;
  readSaveText(text, gs);
  copy.gold = gs.gold;
  return copy;
}

}  // namespace

std::time_t systemNow() {
  return std::time(nullptr);
}

// [SECTION] Turning the slots over ------------------------------------------------------------

BackupRotation::BackupRotation(std::string folder, WallClock now)
    : folder_(std::move(folder)), now_(std::move(now)) {}

void BackupRotation::afterSoundSave() {
  const std::time_t now = now_();
  if (now < nextLook_) return;
  struct stat hour {};
  const std::string hourPath = inFolder(folder_, kSlots[0].suffix);
  if (::lstat(hourPath.c_str(), &hour) == 0) {
    if (!S_ISREG(hour.st_mode)) {
      nextLook_ = now + kHour;
      return;
    }
    if (now - hour.st_mtime < kHour) {
      // A clock put back does not put the next look off for longer than an hour.
      nextLook_ = std::min(hour.st_mtime, now) + kHour;
      return;
    }
  } else if (errno != ENOENT) {
    nextLook_ = now + kHour;
    return;
  }
  turn();
  nextLook_ = now + kHour;
}

void BackupRotation::turn() {
  const std::time_t now = now_();
  const std::string hour = inFolder(folder_, kSlots[0].suffix);
  const std::string day = inFolder(folder_, kSlots[1].suffix);
  const std::string week = inFolder(folder_, kSlots[2].suffix);
  const Slot daySlot = lookAt(day, now, kDay);
  if (daySlot == Slot::missing || daySlot == Slot::old) {
    const Slot weekSlot = lookAt(week, now, kWeek);
    if (daySlot == Slot::old && (weekSlot == Slot::missing || weekSlot == Slot::old)) {
      ::rename(day.c_str(), week.c_str());
    }
    const Slot hourSlot = lookAt(hour, now, kHour);
    if (hourSlot == Slot::young || hourSlot == Slot::old) ::rename(hour.c_str(), day.c_str());
  }
  keepUnder(folder_, FileStorage::pathIn(folder_), hour);
}

// [SECTION] Listing ------------------------------------------------------------------------

std::vector<BackupCopy> listBackups(const std::string& folder) {
  std::vector<BackupCopy> out;
  for (const SlotName& slot : kSlots) {
    std::string name = std::string(kSaveFileName) + std::string(slot.suffix);
    struct stat info {};
    if (::lstat((folder + "/" + name).c_str(), &info) == 0) {
      out.push_back(describe(folder, slot.kind, std::move(name)));
    }
  }
  for (std::string& name : keptNames(folder, kBeforeImport)) {
    out.push_back(describe(folder, BackupKind::beforeImport, std::move(name)));
  }
  for (std::string& name : keptNames(folder, kBeforeRestore)) {
    out.push_back(describe(folder, BackupKind::beforeRestore, std::move(name)));
  }
  return out;
}

const char* backupKindLabel(BackupKind kind) {
  switch (kind) {
    case BackupKind::hour:
      return "한 시간 전";
    case BackupKind::day:
      return "하루 전";
    case BackupKind::week:
      return "일주일 전";
    case BackupKind::beforeImport:
      return "가져오기 전";
    case BackupKind::beforeRestore:
      return "되돌리기 전";
  }
  return "";
}

std::string localMinute(std::time_t when) {
  return localTime(when, "%Y-%m-%d %H:%M");
}

std::string purseText(double gold) {
  GameState gs;
  fillBignum(gs);
  return std::string(formatBignum(gs, gold).view()) + "원";
}

// [SECTION] Bringing one back ----------------------------------------------------------------

bool readBackup(const std::string& folder, const std::string& which, BackupCopy& copy,
                std::string& text, std::string& error) {
  // Only a name the listing shows: never a path, so nothing outside the folder is read.
  std::string name = which;
  for (const SlotName& slot : kSlots) {
    if (which == slot.word) name = std::string(kSaveFileName) + std::string(slot.suffix);
  }
  const std::vector<BackupCopy> copies = listBackups(folder);
  const auto found = std::find_if(copies.begin(), copies.end(),
                                  [&](const BackupCopy& c) { return c.name == name; });
  if (found == copies.end()) {
    error = "no backup " + which + " in " + folder;
    return false;
  }
  text.clear();
  struct stat info {};
  if (!found->readable || !readPlain(folder + "/" + name, text, info)) {
    error = "the backup " + name + " cannot be read";
    return false;
  }
  // A copy a player edited may no longer be a save the game takes: it stays a copy, and the
  // save stays as it is, as an import refused.
  if (checkSaveText(text) != SaveRefusal::none) {
    error = "the backup " + name + " is not a save the game takes; nothing was changed";
    return false;
  }
  copy = *found;
  return true;
}

bool bringBack(const std::string& folder, FileStorage& storage, std::string_view text,
               const WallClock& now, std::string& error) {
  const SaveRead current = storage.read();
  if (current.unreadable()) {
    error = "the save " + storage.path() + " cannot be read; nothing was changed";
    return false;
  }
  std::string kept;
  if (current.hasText()) {
    const std::string base = inFolder(folder, kBeforeRestore) + stampNow(now());
    kept = base;
    struct stat taken {};
    for (int n = 2; ::lstat(kept.c_str(), &taken) == 0; ++n) kept = base + "-" + std::to_string(n);
    if (!keepUnder(folder, storage.path(), kept)) {
      error = "the save could not be kept aside first; nothing was changed";
      return false;
    }
  }
  if (!storage.write(text)) {
    error = "the save " + storage.path() + " could not be written; it is as it was";
    return false;
  }
  // The one just kept stays, whatever its name says (a clock put back), and the newest of
  // the others.
  const std::size_t othersKept = kept.empty() ? kKeptBeforeRestore : kKeptBeforeRestore - 1;
  std::size_t others = 0;
  for (const std::string& old : keptNames(folder, kBeforeRestore)) {
    if (folder + "/" + old == kept) continue;
    if (++others > othersKept) ::unlink((folder + "/" + old).c_str());
  }
  syncFolder(folder);
  return true;
}

bool restoreBackup(const std::string& folder, FileStorage& storage, const std::string& which,
                   const WallClock& now, BackupCopy& restored, std::string& error) {
  std::string text;
  BackupCopy copy;
  if (!readBackup(folder, which, copy, text, error)) return false;
  if (!bringBack(folder, storage, text, now, error)) return false;
  restored = copy;
  return true;
}

}  // namespace orv
