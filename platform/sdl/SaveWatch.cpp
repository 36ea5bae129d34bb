#include "platform/sdl/SaveWatch.hpp"

namespace orv::desktop {

bool SaveWatch::write(std::string_view text) {
  const bool written = file_.write(text);
  // One line when saving starts to fail, not one every autosave.
  if (!written && !failing_) {
    log_ << "orvanelle: cannot write the save file " << where_ << ": progress is not being saved"
         << std::endl;
  }
  failing_ = !written;
  return written;
}

}  // namespace orv::desktop
