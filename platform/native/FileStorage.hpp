#pragma once
// The save file in a folder on disk (desktop and headless front ends).
//
// A write never leaves a torn or empty file: the text goes to a temporary file of its own
// in the same folder, is flushed to the disk, and is then renamed over the old file, which
// the rename replaces in one step; the folder is flushed after it. A write that fails
// anywhere (no room, no permission, an error midway) leaves the old file as it was, and a
// later write starts afresh. Until a write succeeds again, reads give the text of the last
// write that failed, so the game goes on as if it had been saved (a purchase's save and
// reload keeps the purchase), and the next write that succeeds puts it all on disk. Two games
// writing to the same folder each replace the whole file: the last write wins, and no mix of the
// two is ever seen (the front ends' lock keeps a second game away; see SaveLock).
//
// A read tells a file that is not there (a first start) from one that is there but could not
// be read: an I/O error (tried again a few times first, as on a network share it may pass;
// an interrupted open at once), no permission, or something that is not a plain file (a
// folder, a named pipe, a device), which is opened without blocking. Nothing is ever written
// over a file that could not be read: a write checks what stands at the name just before,
// and fails while it is not a plain file this game may read. Once the fault has passed, the
// next write works again.
//
// Nothing is ever lost by a write: a damaged file is copied aside once per run before it
// is replaced, and a file larger than the game reads (whose first part is read as a damaged
// file) is kept aside whole before a new one takes its place: by a second name for it where
// the file system has them, else by a copy, and only after the new save is on disk under its
// temporary name, so that at every moment one of them is the save. Both are named
// orvanelle.ini.damaged-YYYYMMDD-HHMMSS (local time, and a number after it when that name is
// taken).

#include <sys/types.h>

#include <optional>
#include <string>

#include "Orvanelle.hpp"
#include "platform/native/Backups.hpp"

namespace orv {

class SaveLock;

class FileStorage : public Storage {
 public:
  // Of a larger file only its lines within the first this many bytes are read.
  static constexpr std::size_t kMaxReadBytes = 64 * 1024 * 1024;
  // Temporary files older than this are left over from a game that stopped mid-write.
  static constexpr int kStaleTempSeconds = 60;
  // A read that fails with an error that may pass is tried this many times in all, this
  // many milliseconds apart.
  static constexpr int kReadAttempts = 3;
  static constexpr int kReadRetryMilliseconds = 20;

  // The file is folder/orvanelle.ini. Stale temporary files in the folder are removed.
  // Without a lock (tests, tools) the folder is made (with its parents) by the first write if
  // it does not exist yet. With `lock`, the game's lock on the folder, which must outlive
  // this: nothing is written unless the lock is still held (SaveLock::keep), which also makes
  // the folder again, lock first, when it has gone.
  explicit FileStorage(std::string folder, SaveLock* lock = nullptr);

  SaveRead read() override;
  bool write(std::string_view text) override;
  void keepDamagedCopy(std::string_view text) override;

  // From now on, each save written turns the backups over when it is time (Backups.hpp).
  void keepBackups(WallClock now = systemNow) { backups_.emplace(folder_, std::move(now)); }

  const std::string& path() const { return path_; }
  static std::string pathIn(const std::string& folder);

  // Why the last read from the disk found the file unreadable, for a front end to tell the
  // player: none, no permission, not a plain file, an error (`troubleError()`, an errno).
  enum class Trouble { none, denied, notAFile, failed };
  Trouble trouble() const { return trouble_; }
  int troubleError() const { return troubleError_; }
  // Another game has taken the folder from this one: nothing more is written in this run.
  bool displaced() const { return displaced_; }

 private:
  // One try at reading the file from the disk.
  enum class Outcome { text, none, denied, notAFile, failed };
  Outcome readOnce(std::string& text);
  // The lock is held, or taken again with the save still the one this game knows.
  bool mayWrite();
  // What stands at the save's name may be replaced: nothing, or a plain file it may read.
  bool mayReplaceSave() const;
  // The save at its name is gone, or still the one this game last read or wrote.
  bool saveIsOwn() const;
  bool replace(const std::string& target, std::string_view text);
  // The text in a new temporary file beside the save, flushed to the disk; false when it
  // could not be (nothing is left then).
  bool writeTemp(std::string_view text, std::string& temp, ino_t& inode, dev_t& device);
  // The temporary file renamed to `target`, the folder flushed.
  bool commit(const std::string& temp, const std::string& target);
  // The whole file now at the save's name kept under a damaged copy's name.
  bool keepOriginalAside();
  bool copyAside(const std::string& aside);
  std::string freeDamagedName() const;

  std::string folder_;
  std::string path_;
  SaveLock* lock_ = nullptr;
  bool displaced_ = false;
  bool keepAside_ = false;        // the last read met a file over kMaxReadBytes
  bool keptDamagedCopy_ = false;  // once per run
  Trouble trouble_ = Trouble::none;
  int troubleError_ = 0;
  // The save this game last read or wrote: there or not, and which file it was.
  bool known_ = false;
  dev_t knownDevice_ = 0;
  ino_t knownInode_ = 0;
  std::optional<std::string> pendingCopy_;  // a damaged copy still to be kept
  std::optional<std::string> unwritten_;    // the text of a write that failed
  std::optional<BackupRotation> backups_;
};

}  // namespace orv
