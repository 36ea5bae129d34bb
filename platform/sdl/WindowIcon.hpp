#pragma once
// The game's icon on its window (the task bar and the window switcher show it).

#include <SDL.h>

#include <string>

namespace orv::desktop {

// Draws icon.svg from the assets folder that holds `imagesFolder`, for the caller to own;
// nullptr when it is missing or unreadable. Needs no window, so it can be drawn on another
// thread while the window opens.
SDL_Surface* drawWindowIcon(const std::string& imagesFolder);

// Sets `icon` (nullptr: leaves the desktop's default one) as the window's icon, and frees it.
void showWindowIcon(SDL_Window* window, SDL_Surface* icon);

}  // namespace orv::desktop
