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
// is replaced, and a file larger than the game reads (whose first part is read as a damaged
// file) or one whose reading failed is kept aside whole before a new one takes its place. Both are
// named orvanelle.ini.damaged-YYYYMMDD-HHMMSS (local time, and a number after it when that name is
// taken).
//
// What the game may not read is never written over: a save file it has no permission to
// read, and anything at that name that is not a plain file (a folder, a named pipe, a
// device) read as no file, and from then on every write of the run fails and leaves it as it
// is. Nothing waits on such a file: it is opened without blocking.

#include <optional>
#include <string>

#include "Orvanelle.hpp"

namespace orv {

class FileStorage : public Storage {
 public:
  // Of a larger file only its lines within the first this many bytes are read.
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

  // What stands at the save file's name in `folder`, for a front end to tell the player
  // before a game starts: a file it may read (or none), one it has no permission to read,
  // or something that is not a plain file.
  enum class Access { readable, denied, notAFile };
  static Access access(const std::string& folder);
  static std::string pathIn(const std::string& folder);

 private:
  bool replace(const std::string& target, std::string_view text);
  std::string freeDamagedName() const;

  std::string folder_;
  std::string path_;
  bool keepAside_ = false;        // the last read met a file over kMaxReadBytes, or failed midway
  bool untouchable_ = false;      // a file the game may not read: never written over
  bool keptDamagedCopy_ = false;  // once per run
  std::optional<std::string> pendingCopy_;  // a damaged copy still to be kept
  std::optional<std::string> unwritten_;    // the text of a write that failed
};

}  // namespace orv
