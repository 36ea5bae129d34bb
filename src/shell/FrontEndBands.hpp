#pragma once
// Where a front end may put things of its own over the settings screen (layout pixels,
// 720 x 1280): the save's export, import and history buttons, and the history's list. The
// game draws nothing a player reads or taps in either band, so moving the toggles or the
// credits means moving these with them, and every front end follows.

#include <optional>

#include "game/BannerStrip.hpp"
#include "shell/OtherLayout.hpp"
#include "state/Rooms.hpp"

namespace orv {

struct FrontEndBand {
  double top;     // its top edge
  double height;  // how far down it reaches
  double side;    // kept free at the left and at the right
};

// Under the two toggles (their lower edge at y 1055), above the banner strip: 100 layout
// pixels, 50 CSS pixels on a phone 360 wide, room for buttons a thumb can hit (44).
inline constexpr double kToggleLowerEdge = otherlayout::kToggleY + 55;
inline constexpr FrontEndBand kSettingsButtonBand{kToggleLowerEdge + 20, 100, 0};
static_assert(kSettingsButtonBand.top + kSettingsButtonBand.height <= kBannerStripTop,
              "the buttons' band stays out of the banner strip");

// Over the credits, from under the top bar: where a list of the front end's may stand while
// it is open (it is shut again before the toggles are used, and never reaches their lower
// half).
inline constexpr FrontEndBand kSettingsListBand{250, 790, 24};
static_assert(kSettingsListBand.top + kSettingsListBand.height < otherlayout::kToggleY + 55,
              "the list leaves the toggles' lower half free");

// Where a front end's small notices (the save failed, another tab plays) stand on each
// screen, the middle of a band where they cover none of its words: under the play screen's
// top row in the sky; between the upgrade screen's top bar and its panel; in the market's
// sky; between the lottery's tickets and its band of stars; between the settings screen's
// top bar and its credits.
struct NoticeBand {
  Room screen;
  double middleY;
};
inline constexpr NoticeBand kNoticeBands[] = {
    {room_play, 360},  {room_upgrade, 150}, {room_auction, 250},
    {room_lotto, 990}, {room_other, 170},
};

// The notice band's middle on `screen`; none on a screen without one (the boot screen).
constexpr std::optional<double> noticeMiddleY(ScreenId screen) {
  for (const NoticeBand& band : kNoticeBands) {
    if (band.screen == screen) return band.middleY;
  }
  return std::nullopt;
}

}  // namespace orv
