#pragma once
// The small services of the desktop: the yes/no question as a message box, and the system.

#include <SDL.h>

#include <cstdint>

#include "Orvanelle.hpp"

namespace orv::desktop {

// A modal message box over the game's window, "예" and "아니오"; Enter answers yes,
// Escape no. Closing the box, or a box that cannot be shown, answers no.
class SdlQuestion : public Question {
 public:
  explicit SdlQuestion(SDL_Window* parent) : parent_(parent) {}
  bool ask(std::string_view text) override;

 private:
  SDL_Window* parent_;
};

class SdlSystem : public System {
 public:
  void quit() override { quitAsked_ = true; }
  // A mouse or a finger on the desktop never merges two presses.
  void setDoubleTapDetection(bool) override {}
  std::uint64_t entropy() override;
  bool quitAsked() const { return quitAsked_; }

 private:
  bool quitAsked_ = false;
};

}  // namespace orv::desktop
