#include "platform/sdl/SaveWatch.hpp"

namespace orv::desktop {

SaveRead SaveWatch::read() {
  SaveRead got = file_.read();
  // The game does not save over a file it could not read, so saving has stopped for now.
  if (got.unreadable()) noteFailing();
  return got;
}

bool SaveWatch::write(std::string_view text) {
  const bool written = file_.write(text);
  if (written) {
    failing_ = false;
  } else {
    noteFailing();
  }
  return written;
}

void SaveWatch::noteFailing() {
  // One line when saving starts to fail, not one every autosave.
  if (!failing_) {
    log_ << "orvanelle: cannot write the save file " << where_ << ": progress is not being saved"
         << std::endl;
  }
  failing_ = true;
}

}  // namespace orv::desktop
