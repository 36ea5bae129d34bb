#include "platform/sdl/Paths.hpp"

#include <SDL.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace orv::desktop {
namespace fs = std::filesystem;
namespace {

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::string programFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::string folder(base);
  SDL_free(base);
  return folder;
}

// Looks for `name` in `folder` and the folders under it.
std::string findFile(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return {};
  if (fs::is_regular_file(folder / name, ec)) return (folder / name).string();
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

}  // namespace

std::optional<std::string> imagesFolder(const std::string& assetsOption) {
  if (!assetsOption.empty()) {
    const fs::path given(assetsOption);
    if (isFolder(given / "images")) return (given / "images").string();
    if (isFolder(given)) return given.string();
    return std::nullopt;
  }
  const std::string program = programFolder();
  if (program.empty()) return std::nullopt;
  // Beside the program (a folder copied whole), then where an install puts them: the same
  // relative place under any prefix (/usr/games/../share/orvanelle).
  for (const fs::path& assets :
       {fs::path(program) / "assets", fs::path(program) / ORVANELLE_INSTALLED_ASSETS}) {
    if (isFolder(assets / "images")) return (assets / "images").lexically_normal().string();
  }
  // Only the program in its build folder draws the source tree's images: an installed copy
  // never reaches into the folder it was built in.
  std::error_code ec;
  if (fs::equivalent(program, ORVANELLE_BUILD_FOLDER, ec)) {
    return std::string(ORVANELLE_SOURCE_ASSETS) + "/images";
  }
  return std::nullopt;
}

FontFiles findFonts() {
  // Debian's fonts-nanum first, then the folders fontconfig searches by default.
  std::vector<fs::path> folders = {"/usr/share/fonts/truetype/nanum", "/usr/share/fonts",
                                   "/usr/local/share/fonts"};
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    folders.push_back(fs::path(data) / "fonts");
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folders.push_back(fs::path(home) / ".local/share/fonts");
    folders.push_back(fs::path(home) / ".fonts");
  }
  FontFiles files;
  for (const fs::path& folder : folders) {
    if (files.regular.empty()) files.regular = findFile(folder, "NanumGothic.ttf");
    if (files.bold.empty()) files.bold = findFile(folder, "NanumGothicBold.ttf");
    if (!files.regular.empty() && !files.bold.empty()) break;
  }
  return files;
}

std::optional<std::string> saveFolder(const std::string& saveDirOption, std::string& error) {
  if (!saveDirOption.empty()) {
    std::error_code ec;
    fs::create_directories(saveDirOption, ec);
    if (!isFolder(saveDirOption)) {
      error = "cannot make the save folder " + saveDirOption;
      return std::nullopt;
    }
    return saveDirOption;
  }
  // The base-directory rules: an empty or relative XDG_DATA_HOME counts as unset (else the
  // save would land in /Vantorek at the root, or beside wherever the game was started).
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] != '/') {
    ::unsetenv("XDG_DATA_HOME");
  }
  char* pref = SDL_GetPrefPath("Vantorek", "Orvanelle");
  if (pref == nullptr) {
    error = std::string("no folder for the save file (") + SDL_GetError() +
            "); give one with --save-dir DIR";
    return std::nullopt;
  }
  std::string folder(pref);
  SDL_free(pref);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace orv::desktop
