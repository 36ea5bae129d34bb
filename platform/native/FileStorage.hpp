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
// two is ever seen.
//
// Nothing is ever lost by a write: a damaged file is copied aside once per run before it
// is replaced, and a file that exists but cannot be read is moved aside before a new one
// takes its place. Both are named orvanelle.ini.damaged-YYYYMMDD-HHMMSS (local time, and a
// number after it when that name is taken).

#include <optional>
#include <string>

#include "Orvanelle.hpp"

namespace orv {

class FileStorage : public Storage {
 public:
  // A file larger than this is not read (it is handled as a file that cannot be read).
  static constexpr std::size_t kMaxReadBytes = 64 * 1024 * 1024;
  // Temporary files older than this are left over from a game that stopped mid-write.
  static constexpr int kStaleTempSeconds = 60;

  // The file is folder/orvanelle.ini. The folder is made (with its parents) by the first
  // write if it does not exist yet. Stale temporary files in it are removed.
  explicit FileStorage(std::string folder);

  std::optional<std::string> read() override;
  bool write(std::string_view text) override;
  void keepDamagedCopy(std::string_view text) override;

  const std::string& path() const { return path_; }

 private:
  bool replace(const std::string& target, std::string_view text);
  std::string freeDamagedName() const;

  std::string folder_;
  std::string path_;
  bool unreadable_ = false;                 // the last read met a file it could not read
  bool keptDamagedCopy_ = false;            // once per run
  std::optional<std::string> pendingCopy_;  // a damaged copy still to be kept
  std::optional<std::string> unwritten_;    // the text of a write that failed
};

}  // namespace orv
