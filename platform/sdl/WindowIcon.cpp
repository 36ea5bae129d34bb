#include "platform/sdl/WindowIcon.hpp"

#include <SDL_image.h>

#include <filesystem>

namespace orv::desktop {
namespace {

// Large enough for a high-density task bar; the desktop scales it down where it needs less.
constexpr int kIconPixels = 128;

}  // namespace

void showWindowIcon(SDL_Window* window, const std::string& imagesFolder) {
  // "assets/images/" and "assets/images" both lead to assets/icon.svg.
  std::filesystem::path images = std::filesystem::path(imagesFolder).lexically_normal();
  if (images.filename().empty()) images = images.parent_path();
  const std::string icon = (images.parent_path() / "icon.svg").string();
  SDL_RWops* file = SDL_RWFromFile(icon.c_str(), "rb");
  if (file == nullptr) return;
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels);
  SDL_RWclose(file);
  if (picture == nullptr) return;
  SDL_SetWindowIcon(window, picture);
  SDL_FreeSurface(picture);
}

}  // namespace orv::desktop
