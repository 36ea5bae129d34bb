#include "platform/sdl/NoDisplay.hpp"

#include <string_view>

namespace orv::desktop {

std::string noDisplayMessage(const char* driver, const char* asked) {
  if (asked != nullptr && *asked != '\0') return {};
  const std::string_view name = driver != nullptr ? driver : "";
  if (name != "offscreen" && name != "dummy" && !name.empty()) return {};
  return "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
         "SDL_VIDEODRIVER=offscreen runs the game without one";
}

}  // namespace orv::desktop
