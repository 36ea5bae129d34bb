#pragma once
// The save file as the window sees it: every call goes to the file, and the window learns
// whether progress is not being saved (the last write was refused: a folder that cannot be
// written, a full disk, another game holding the folder; or the file could not be read, so
// the game did not write over it), so it can tell the player. The game itself goes on as
// before.

#include <ostream>
#include <string>

#include "Orvanelle.hpp"

namespace orv::desktop {

class SaveWatch : public Storage {
 public:
  // `where` names the file in the one line written to `log` when writes start failing.
  SaveWatch(Storage& file, std::string where, std::ostream& log)
      : file_(file), where_(std::move(where)), log_(log) {}

  SaveRead read() override;
  bool write(std::string_view text) override;
  void keepDamagedCopy(std::string_view text) override { file_.keepDamagedCopy(text); }

  // The last write was refused, or a read failed since; false again once a write works.
  bool failing() const { return failing_; }

 private:
  Storage& file_;
  std::string where_;
  std::ostream& log_;
  bool failing_ = false;
  void noteFailing();
};

}  // namespace orv::desktop
