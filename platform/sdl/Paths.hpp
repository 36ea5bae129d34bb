#pragma once
// Where the desktop finds its images and fonts, and keeps the save file.

#include <optional>
#include <string>

#include "platform/sdl/SdlText.hpp"

namespace orv::desktop {

// The folder of the SVGs: `assetsOption` (the --assets folder, or its images/ folder) when
// given, else assets/images beside the program, else the installed share/orvanelle/images
// relative to the program, else the source tree's for the program in its build folder.
// Nothing when the given folder does not exist or none is found.
std::optional<std::string> imagesFolder(const std::string& assetsOption);

// NanumGothic and its bold face from the usual font folders; a face not found stays empty.
FontFiles findFonts();

// The save file's folder: `saveDirOption` when given (made when missing), else the
// user's data folder for the game ($XDG_DATA_HOME/Vantorek/Orvanelle, or under
// ~/.local/share when XDG_DATA_HOME is unset, empty or not an absolute path). Nothing when
// there is none (the reason in `error`).
std::optional<std::string> saveFolder(const std::string& saveDirOption, std::string& error);

}  // namespace orv::desktop
