#pragma once
// The game's icon on its window (the task bar and the window switcher show it).

#include <SDL.h>

#include <string>

namespace orv::desktop {

// Draws icon.svg from the assets folder that holds `imagesFolder` and sets it as the
// window's icon. A missing or unreadable icon leaves the desktop's default one.
void showWindowIcon(SDL_Window* window, const std::string& imagesFolder);

}  // namespace orv::desktop
