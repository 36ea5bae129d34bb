#pragma once
// The game's window and renderer, and the Display service: the window's drawable size in
// display pixels, with the layout letterboxed into it.

#include <SDL.h>

#include <memory>
#include <string>

#include "Orvanelle.hpp"
#include "platform/common/Letterbox.hpp"

namespace orv::desktop {

class SdlWindow : public Display {
 public:
  // A resizable portrait window titled "Orvanelle", about 90% of the display's usable
  // height at 720:1280. Nothing when SDL cannot make one (the reason in `error`).
  static std::unique_ptr<SdlWindow> open(std::string& error);
  // The layout's scale in the window open() makes, as far as it can be told before: the
  // drawable size may still differ (a window manager's say, a high-density screen).
  static double expectedScale();
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Reads the drawable size again and fits the layout into it; once before every step.
  void refresh();
  const Letterbox& letterbox() const { return box_; }

  // Nothing is worth drawing while the window is minimized or hidden.
  bool showing() const;

  // A mouse position (window coordinates, which are not pixels on a high-density screen)
  // or a finger position (0 to 1 across the window), in layout pixels.
  Point mouseToLayout(int windowX, int windowY) const;
  Point fingerToLayout(float fractionX, float fractionY) const;

  int width() const override { return box_.outputWidth; }
  int height() const override { return box_.outputHeight; }

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Letterbox box_;
};

}  // namespace orv::desktop
