/*
 * Puts the game's yes/no question in a blocking SDL message box, and draws 64 random bits from the
 * standard random device.
 */
#include "platform/sdl/SdlServices.hpp"

#include <random>
#include <string>

namespace orv::desktop {

bool SdlQuestion::ask(std::string_view text) {
  constexpr int kYes = 1;
  constexpr int kNo = 0;
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "예"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "아니오"},
  };
  // A string_view need not end in a zero byte, which the box's C string must.
  const std::string message(text);
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      parent_,
      "Orvanelle",
      message.c_str(),
      static_cast<int>(sizeof(buttons) / sizeof(buttons[0])),
      buttons,
      nullptr,
  };
  // Matches neither button, so only a press of yes can return true.
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return false;
  return pressed == kYes;
}

std::uint64_t SdlSystem::entropy() {
  std::random_device device;
  // The first draw fills the high 32 bits and the second the low ones.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace orv::desktop
