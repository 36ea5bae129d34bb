#pragma once
// Where a front end may put things of its own over the settings screen (layout pixels,
// 720 x 1280): the save's export, import and history buttons, and the history's list. The
// game draws nothing a player reads or taps in either band, so moving the toggles or the
// credits means moving these with them, and every front end follows.

#include "game/BannerStrip.hpp"
#include "shell/OtherLayout.hpp"

namespace orv {

struct FrontEndBand {
  double top;     // its top edge
  double height;  // how far down it reaches
  double side;    // kept free at the left and at the right
};

// Under the two toggles (their lower edge at y 1055), above the banner strip.
inline constexpr double kToggleLowerEdge = otherlayout::kToggleY + 55;
inline constexpr FrontEndBand kSettingsButtonBand{kToggleLowerEdge + 20, 80, 0};
static_assert(kSettingsButtonBand.top + kSettingsButtonBand.height <= kBannerStripTop,
              "the buttons' band stays out of the banner strip");

// Over the credits, from under the top bar: where a list of the front end's may stand while
// it is open (it is shut again before the toggles are used, and never reaches their lower
// half).
inline constexpr FrontEndBand kSettingsListBand{250, 790, 24};
static_assert(kSettingsListBand.top + kSettingsListBand.height < otherlayout::kToggleY + 55,
              "the list leaves the toggles' lower half free");

}  // namespace orv
