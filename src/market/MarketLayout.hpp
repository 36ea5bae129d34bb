#pragma once
// Where the market's entities stand on room_auction, layout pixels (720 x 1280). The purse
// line keeps the top left and the exit button the top right; the picture fills the middle
// with an arrow on each side, its status line under it, and the buy button low, within a
// thumb's reach and clear of the banner strip.

#include "engine/Assets.hpp"
#include "game/BannerStrip.hpp"

namespace orv::marketlayout {

inline constexpr double kPictureX = 360;
inline constexpr double kPictureY = 660;
inline constexpr double kLeftArrowX = 60;
inline constexpr double kRightArrowX = 660;
inline constexpr double kArrowY = kPictureY;
// The status line "소유중" / "판매중" stands at this fixed point.
inline constexpr double kStatusX = 360;
inline constexpr double kStatusY = 960;
inline constexpr double kBuyX = 360;
inline constexpr double kBuyY = 1080;

inline constexpr const SpriteInfo& kPicture = spriteInfo(SpriteId::spr_production1);
inline constexpr const SpriteInfo& kArrow = spriteInfo(SpriteId::spr_right0);
inline constexpr const SpriteInfo& kBuy = spriteInfo(SpriteId::spr_button30);
// The price on the buy button stays between the two stars near its ends.
inline constexpr double kBuyTextWidth = 300;
static_assert(kPictureY - kPicture.originY + kPicture.height < kStatusY - 20,
              "the status line stands under the picture");
static_assert(kLeftArrowX - kArrow.originX >= 0 && kRightArrowX + kArrow.originX <= 720,
              "the arrows stay on the screen");
static_assert(kBuyY - kBuy.originY > kStatusY + 20, "the buy button stands under the status");
static_assert(kBuyY - kBuy.originY + kBuy.height <= kBannerStripTop,
              "the buy button stays out of the banner strip");

}  // namespace orv::marketlayout
