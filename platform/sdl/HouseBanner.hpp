#pragma once
// What the banner stand-in shows: the game's own house banner. The picture (banner.svg
// beside the game's images, made by tools/art/banner.py) is rasterized at exactly the
// banner's size in display pixels, and the game's name and its line are written over its
// quiet band with the game's font at that size, so the banner is sharp at any density.
// Nothing here reaches a network or counts anything; it only draws.

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/sdl/SdlText.hpp"

namespace orv::desktop {

// The banner's words, and where they stand in the picture's 640 x 100 units (left edge and
// vertical centre, font size).
struct HouseBannerText {
  const char* text;
  double left, centreY, size;
  bool bold;
};
inline constexpr HouseBannerText kHouseBannerName{"Orvanelle", 104, 37, 36, true};
inline constexpr HouseBannerText kHouseBannerLine{"톡톡 두드려 부자 되기!", 106, 71, 23, false};
inline constexpr double kHouseBannerUnits = 640;  // the picture's width in its own units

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
