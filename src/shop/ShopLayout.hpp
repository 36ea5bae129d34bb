#pragma once
// Where the upgrade buttons stand on room_upgrade, layout pixels (720 x 1280). The purse
// line keeps the top left and the exit button the top right; the five buttons fill the
// rest in one column, the lowest well within a thumb's reach and clear of the banner strip.

#include "engine/Assets.hpp"
#include "game/BannerStrip.hpp"

namespace orv::shoplayout {

inline constexpr double kButtonX = 360;
inline constexpr double kFirstButtonY = 300;  // the collection upgrade, at the top
inline constexpr double kButtonStep = 185;    // centre to centre, down the column
inline constexpr double buttonY(int index) {
  return kFirstButtonY + kButtonStep * index;
}

// The label and the price line, over the upper and the lower half of the button.
inline constexpr double kLabelOffsetY = -28;
inline constexpr double kPriceOffsetY = 28;

inline constexpr const SpriteInfo& kButton = spriteInfo(SpriteId::spr_button0);
static_assert(buttonY(0) - kButton.originY >= 120, "the top button stays under the top bar");
static_assert(buttonY(4) - kButton.originY + kButton.height <= kBannerStripTop,
              "the bottom button stays out of the banner strip");
static_assert(kButtonStep > kButton.height, "the buttons do not touch");

}  // namespace orv::shoplayout
