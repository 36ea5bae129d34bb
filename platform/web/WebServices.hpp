#pragma once
// The platform services of the browser build. Each forwards to the page's JS (library.js
// bridges to site/js/*.js), which owns the canvas, the AudioContext and localStorage.

#include <cstdint>

#include "Orvanelle.hpp"
#include "platform/common/Letterbox.hpp"
#include "platform/common/QuestionPanel.hpp"
#include "platform/common/TouchInput.hpp"

namespace orv {

// Paints on the page's canvas, between orv_gfx_begin_frame and orv_gfx_end_frame: the
// game draws into a recording, which WebApp hands over only when it changed.
class WebGraphics : public Graphics {
 public:
  void drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                 bool mirrored) override;
  void drawImagePart(SpriteId sprite, int frame, double width, double x, double y) override;
  void drawText(int slot, TextAlign align, double x, double y, std::string_view text) override;
};

// Web Audio voices live in the page (site/js/audio.js); the samples come from renderSound.
class WebAudio : public Audio {
 public:
  void play(SoundId sound) override;
  void pause(SoundId sound) override;
  void resume(SoundId sound) override;
  void stopAll() override;
  bool isPlaying(SoundId sound) const override;
};

// The save file's text in localStorage under "orvanelle.ini".
class WebStorage : public Storage {
 public:
  SaveRead read() override;
  bool write(std::string_view text) override;
  void keepDamagedCopy(std::string_view text) override;

 private:
  bool keptDamagedCopy_ = false;  // once per run
};

// What the question needs of the canvas it is asked on (WebApp).
class QuestionCanvas {
 public:
  virtual ~QuestionCanvas() = default;
  // Paints the panel over the last frame painted.
  virtual void showQuestion(const QuestionPanel& panel) = 0;
  // The question is answered: what the game's pointers held when it came is let go (their
  // releases went to the panel).
  virtual void questionAnswered() = 0;
};

// The yes/no question on the game's own panel (QuestionPanel), painted on the canvas. The
// page's thread cannot wait, so the game's step does: orv_question_ask suspends it where it
// stands (Asyncify, see CMakeLists.txt) and the page runs no step until the answer resumes
// it, so the asking handler gets its answer at once, as on the desktop. Meanwhile the page
// hands the panel its pointers (WebApp) and keys (answer).
class WebQuestion : public Question {
 public:
  explicit WebQuestion(QuestionCanvas& canvas) : canvas_(canvas) {}
  bool ask(std::string_view text) override;
  bool isOpen() const { return panel_.isOpen(); }
  QuestionPanel& panel() { return panel_; }
  // The answer, once: the page resumes the step.
  void answer(bool yes);
  // After the panel took a pointer: answers, or paints it again when it changed.
  void took(std::optional<bool> answer);

 private:
  QuestionCanvas& canvas_;
  QuestionPanel panel_;
  bool answered_ = false;
};

// The canvas's drawing-buffer size, as WebApp last fitted it to the page.
class WebDisplay : public Display {
 public:
  void set(CanvasSize size, double density) {
    size_ = size;
    density_ = density;
  }
  int width() const override { return size_.width; }
  int height() const override { return size_.height; }
  double density() const { return density_; }  // display pixels per CSS pixel

 private:
  CanvasSize size_{kLayoutWidth, kLayoutHeight};
  double density_ = 1;
};

class WebSystem : public System {
 public:
  void quit() override;
  void setDoubleTapDetection(bool enabled) override { doubleTap_ = enabled; }
  std::uint64_t entropy() override;

 private:
  // Pointer events never merge two taps, and the page blocks double-tap zoom, so there is
  // nothing to switch; the flag is kept for what it says.
  bool doubleTap_ = true;
};

}  // namespace orv
