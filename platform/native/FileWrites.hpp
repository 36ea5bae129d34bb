#pragma once
// The two steps every safe write of the save's folder takes: the whole text written through
// interruptions, and the folder flushed so that a rename in it reaches the disk.

#include <string>
#include <string_view>

namespace orv {

// Writes all of `text` to `fd`, going on after an interrupted write. False on any failure.
bool writeAll(int fd, std::string_view text);
// A rename reaches the disk only once its folder is flushed too; nothing when it cannot be
// opened.
void syncFolder(const std::string& folder);

}  // namespace orv
