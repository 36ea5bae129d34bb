#include "platform/sdl/SdlServices.hpp"

#include <random>

#include "platform/common/TouchInput.hpp"

namespace orv::desktop {
namespace {

std::optional<bool> keyAnswer(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_y:
      return true;
    case SDLK_ESCAPE:
    case SDLK_n:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return false;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool SdlQuestion::ask(std::string_view text) {
  panel_.open(text);
  std::optional<bool> answer;
  bool repaint = true;
  while (!answer) {
    if (panel_.takeChanged() || repaint) window_.showQuestion(panel_);
    SDL_Event e;
    repaint = SDL_WaitEventTimeout(&e, kRepaintMillis) == 0;
    if (repaint) continue;
    answer = handle(e);
    repaint = e.type == SDL_WINDOWEVENT;
  }
  panel_.close();
  window_.questionAnswered();
  return *answer;
}

std::optional<bool> SdlQuestion::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // Answered no; the game's loop closes after this step, and saves.
      closed_ = true;
      return false;
    case SDL_MOUSEBUTTONDOWN:
      // A touch screen's fingers come as finger events; SDL's mouse copies are not a second
      // pointer.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        panel_.pointerDown(TouchInput::kMouse, window_.mouseToLayout(e.button.x, e.button.y));
      }
      return std::nullopt;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        panel_.pointerMove(TouchInput::kMouse, window_.mouseToLayout(e.motion.x, e.motion.y));
      }
      return std::nullopt;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
      }
      panel_.pointerMove(TouchInput::kMouse, window_.mouseToLayout(e.button.x, e.button.y));
      return panel_.pointerUp(TouchInput::kMouse);
    case SDL_FINGERDOWN:
      panel_.pointerDown(e.tfinger.fingerId, window_.fingerToLayout(e.tfinger.x, e.tfinger.y));
      return std::nullopt;
    case SDL_FINGERMOTION:
      panel_.pointerMove(e.tfinger.fingerId, window_.fingerToLayout(e.tfinger.x, e.tfinger.y));
      return std::nullopt;
    case SDL_FINGERUP:
      panel_.pointerMove(e.tfinger.fingerId, window_.fingerToLayout(e.tfinger.x, e.tfinger.y));
      return panel_.pointerUp(e.tfinger.fingerId);
    case SDL_KEYDOWN:
      // A held key's repeats (the back key that asked, still down) answer nothing.
      if (e.key.repeat != 0) return std::nullopt;
      return keyAnswer(e.key.keysym.sym);
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) panel_.releaseAll();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::uint64_t SdlSystem::entropy() {
  std::random_device device;
  // The first draw fills the high 32 bits and the second the low ones.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace orv::desktop
