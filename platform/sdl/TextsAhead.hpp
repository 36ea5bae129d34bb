#pragma once
// The texts' fonts and the house banner's words, made on another thread while the window
// opens, for the scale it is expected at. Fonts share FreeType's library, which takes one
// thread at a time: the window's thread makes no TTF call until it has taken them
// (SdlGraphics does, before its first).

#include <future>

#include "platform/sdl/HouseBanner.hpp"
#include "platform/sdl/SdlText.hpp"

namespace orv::desktop {

struct TextsAhead {
  SlotFonts slots;
  BannerWords banner;
};

// `bannerWidth`: the banner's width in display pixels at that scale.
std::future<TextsAhead> makeTextsAhead(FontFiles files, double scale, int bannerWidth);
void freeTextsAhead(TextsAhead& texts);

}  // namespace orv::desktop
