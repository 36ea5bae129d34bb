#pragma once
// The house banner (platform/common/HouseBannerArt.hpp) in the window: the picture is
// rasterized at exactly the banner's size in display pixels, and the words are written with
// the game's font at that size, so the banner is sharp at any density.

#include <SDL.h>
#include <SDL_ttf.h>

#include <future>
#include <string>

#include "platform/common/HouseBannerArt.hpp"
#include "platform/sdl/SdlText.hpp"

namespace orv::desktop {

// The banner's words written for a banner `width` display pixels wide, as surfaces: made
// before the window's thread draws (see TextsAhead.hpp) and taken by HouseBanner::adopt.
struct BannerWords {
  struct Line {
    TTF_Font* font = nullptr;
    SDL_Surface* surface = nullptr;
  };
  int width = 0;
  Line name, line;
};
BannerWords writeBannerWords(const FontFiles& fonts, int width);
void freeBannerWords(BannerWords& words);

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
  // Rasterizes the picture for a banner of this size (display pixels) on another thread,
  // so that the first draw at that size only makes it a texture. Only before the first
  // draw: a window being resized makes its banner when the size has held.
  void prepare(int width, int height);

  // The words written ahead; used when the banner is first made at their width.
  void adopt(BannerWords words);

  // Times the picture and the words were made, for tests: a steady banner makes none.
  int renders() const { return renders_; }

 private:
  struct Words {
    TTF_Font* font = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  void make(int width, int height);
  // The picture at this size: the one prepared, when it was for this size; nullptr when
  // it cannot be drawn.
  SDL_Surface* picture(int width, int height);
  void makeWords(Words& words, BannerWords::Line written);
  void drop();

  SDL_Renderer* renderer_;
  FontFiles fonts_;
  std::string svg_;  // empty when the picture is missing: a plain cream panel stands in
  SDL_Texture* picture_ = nullptr;
  int width_ = 0, height_ = 0;  // the size the picture and words were made for
  Words name_, line_;
  int renders_ = 0;
  struct Ahead {
    int width = 0, height = 0;
    std::future<SDL_Surface*> picture;
  };
  Ahead ahead_;
  BannerWords wordsAhead_;
};

}  // namespace orv::desktop
