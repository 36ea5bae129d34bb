#pragma once
// The small services of the desktop: the yes/no question in the game's window, and the
// system.

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "Orvanelle.hpp"
#include "platform/common/QuestionPanel.hpp"

namespace orv::desktop {

// What the question needs of the window it is asked in (SdlApp).
class QuestionWindow {
 public:
  virtual ~QuestionWindow() = default;
  // Presents the panel over the last frame the window showed.
  virtual void showQuestion(const QuestionPanel& panel) = 0;
  virtual Point mouseToLayout(int x, int y) const = 0;
  virtual Point fingerToLayout(float x, float y) const = 0;
  // The question is answered: what the game's pointers held when it came is let go (their
  // releases went to the panel).
  virtual void questionAnswered() = 0;
};

// The yes/no question on the game's own panel (QuestionPanel), in the game's window and
// font: a click or a touch on "예" or "아니오", Enter or Y for yes, Escape, N or the back key
// for no. The game waits: ask returns only with the answer, the window repainted meanwhile.
// Closing the window answers no, and the game's loop then closes (closed).
class SdlQuestion : public Question {
 public:
  // The panel is painted again this often while nothing happens (milliseconds): the window
  // may have been uncovered, or an image it waited for made.
  static constexpr int kRepaintMillis = 100;

  explicit SdlQuestion(QuestionWindow& window) : window_(window) {}
  bool ask(std::string_view text) override;
  // One event while the question is open: the answer, when it gives one.
  std::optional<bool> handle(const SDL_Event& event);
  // Whether the window was closed while a question waited.
  bool closed() const { return closed_; }

 private:
  QuestionWindow& window_;
  QuestionPanel panel_;
  bool closed_ = false;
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
