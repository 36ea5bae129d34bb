#pragma once
// The platform services of the browser build. Each forwards to the page's JS (library.js
// bridges to site/js/*.js), which owns the canvas, the AudioContext and localStorage.

#include <cstdint>

#include "Orvanelle.hpp"

namespace orv {

// Draws on the page's canvas. Only the last step of a batch is shown (see WebApp), so the
// steps before it skip drawing without crossing into JS.
class WebGraphics : public Graphics {
 public:
  void setShown(bool shown) { shown_ = shown; }
  void drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                 bool mirrored) override;
  void drawImagePart(SpriteId sprite, int frame, double width, double x, double y) override;
  void drawText(int slot, TextAlign align, double x, double y, std::string_view text) override;

 private:
  bool shown_ = true;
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
  std::optional<std::string> read() override;
  bool write(std::string_view text) override;
  void keepDamagedCopy(std::string_view text) override;

 private:
  bool keptDamagedCopy_ = false;  // once per run
};

// The browser's modal confirm().
class WebQuestion : public Question {
 public:
  bool ask(std::string_view text) override;
};

// The canvas's drawing-buffer size.
class WebDisplay : public Display {
 public:
  int width() const override;
  int height() const override;
};

// The banner stand-in: 320 x 50 CSS pixels, reported in display (canvas) pixels. The page
// draws it as a plain panel after each game frame where the game placed it.
class WebBanner : public Banner {
 public:
  void init(std::string_view unitId) override;
  void add(std::string_view unitId, int sizeType) override;
  void addAt(std::string_view unitId, int sizeType, double x, double y) override;
  double width() const override;
  double height() const override;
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
