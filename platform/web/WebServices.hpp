#pragma once
// The platform services of the browser build. Each forwards to the page's JS (library.js
// bridges to site/js/*.js), which owns the canvas, the AudioContext and localStorage.

#include <cstdint>

#include "Orvanelle.hpp"
#include "platform/common/Letterbox.hpp"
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

// The browser's modal confirm(). The releases of touches that were down when the question
// came may never arrive, so every touch is let go after it.
class WebQuestion : public Question {
 public:
  explicit WebQuestion(TouchInput& input) : input_(input) {}
  bool ask(std::string_view text) override;

 private:
  TouchInput& input_;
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
