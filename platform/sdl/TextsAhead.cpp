/*
 * Opens the slot fonts and writes the banner's words in one task; whoever takes the future's
 * result owns both and releases them through freeTextsAhead().
 */
#include "platform/sdl/TextsAhead.hpp"

#include <utility>

namespace orv::desktop {

std::future<TextsAhead> makeTextsAhead(FontFiles files, double scale, int bannerWidth) {
  return std::async(std::launch::async, [files = std::move(files), scale, bannerWidth] {
    return TextsAhead{openSlotFonts(files, scale), writeBannerWords(files, bannerWidth)};
  });
}

void freeTextsAhead(TextsAhead& texts) {
  closeSlotFonts(texts.slots);
  freeBannerWords(texts.banner);
}

}  // namespace orv::desktop
