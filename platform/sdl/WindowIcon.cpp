#include "platform/sdl/WindowIcon.hpp"

#include <SDL_image.h>

#include <filesystem>

namespace orv::desktop {
namespace {

// Large enough for a high-density task bar; the desktop scales it down where it needs less.
constexpr int kIconPixels = 128;

}  // namespace

SDL_Surface* drawWindowIcon(const std::string& imagesFolder) {
  // "assets/images/" and "assets/images" both lead to assets/icon.svg.
  std::filesystem::path images = std::filesystem::path(imagesFolder).lexically_normal();
  if (images.filename().empty()) images = images.parent_path();
  const std::string icon = (images.parent_path() / "icon.svg").string();
  SDL_RWops* file = SDL_RWFromFile(icon.c_str(), "rb");
  if (file == nullptr) return nullptr;
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels);
  SDL_RWclose(file);
  return picture;
}

void showWindowIcon(SDL_Window* window, SDL_Surface* icon) {
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace orv::desktop
