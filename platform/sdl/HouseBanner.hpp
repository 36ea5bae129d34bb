#pragma once
// The house banner (platform/common/HouseBannerArt.hpp) in the window: the picture is
// rasterized at exactly the banner's size in display pixels, and the words are written with
// the game's font at that size, so the banner is sharp at any density.

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/common/HouseBannerArt.hpp"
#include "platform/sdl/SdlText.hpp"

namespace orv::desktop {

class HouseBanner {
 public:
  HouseBanner(SDL_Renderer* renderer, const std::string& imagesFolder, FontFiles fonts);
  ~HouseBanner();
  HouseBanner(const HouseBanner&) = delete;
  HouseBanner& operator=(const HouseBanner&) = delete;

  // Draws the banner filling `panel` (display pixels). `steady`: the size has held, so the
  // picture and words are made for it; while a window is being dragged to a new size the
  // ones made last are stretched instead.
  void draw(const SDL_FRect& panel, bool steady);

  // Times the picture and the words were made, for tests: a steady banner makes none.
  int renders() const { return renders_; }

 private:
  struct Words {
    TTF_Font* font = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  void make(int width, int height);
  void makeWords(Words& words, const HouseBannerText& t, double unit);
  void drop();

  SDL_Renderer* renderer_;
  FontFiles fonts_;
  std::string svg_;  // empty when the picture is missing: a plain cream panel stands in
  SDL_Texture* picture_ = nullptr;
  int width_ = 0, height_ = 0;  // the size the picture and words were made for
  Words name_, line_;
  int renders_ = 0;
};

}  // namespace orv::desktop
