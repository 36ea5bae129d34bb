#pragma once
// Started with no display (over SSH, from a text console), SDL falls back to a video driver
// that draws into memory, and the game would run on with no window. That is only wanted when
// such a driver is asked for by name (SDL_VIDEODRIVER=offscreen or dummy): otherwise the
// game says there is no display and exits.

#include <string>

namespace orv::desktop {

// The message for a game that SDL started on `driver` (SDL_GetCurrentVideoDriver, may be
// null), with `asked` the driver named in SDL_VIDEODRIVER (null or empty when none), or an
// empty text when the game may run.
std::string noDisplayMessage(const char* driver, const char* asked);

}  // namespace orv::desktop
