#pragma once
// The images each screen draws, in the order they are worth having ready: the play screen
// (where the game opens) first, its own everyday images before those that come and go,
// then every screen a player can open from it. Both front ends rasterize them ahead in this
// order (the desktop on its raster thread, the web page in its image worker), so that no
// screen waits for its images the first time it opens.
//
// The level pictures (spr_bank*) are left out: only the current level's is ever drawn, and
// the play screen draws it from the first frame.

#include <array>

#include "Orvanelle.hpp"

namespace orv {

struct ScreenImage {
  SpriteId sprite;
  int frame;
};

namespace screen_images {
using S = SpriteId;
inline constexpr std::array kList{
    // The play screen.
    ScreenImage{S::spr_bgPlay, 0},
    ScreenImage{S::spr_fiver0, 0},
    ScreenImage{S::spr_fiver1, 0},
    ScreenImage{S::spr_button20, 0},
    ScreenImage{S::spr_button21, 0},
    ScreenImage{S::spr_button22, 0},
    ScreenImage{S::spr_exit, 0},
    ScreenImage{S::spr_quit, 0},
    // The play screen's badges, coins and thief.
    ScreenImage{S::spr_autoBadge, 0},
    ScreenImage{S::spr_luckyBadge, 0},
    ScreenImage{S::spr_fiverBadge, 0},
    ScreenImage{S::spr_bigHitBadge, 0},
    ScreenImage{S::spr_money1, 0},
    ScreenImage{S::spr_money2, 0},
    ScreenImage{S::spr_money3, 0},
    ScreenImage{S::spr_money4, 0},
    ScreenImage{S::spr_money5, 0},
    ScreenImage{S::spr_money6, 0},
    ScreenImage{S::spr_money7, 0},
    ScreenImage{S::spr_money8, 0},
    ScreenImage{S::spr_money9, 0},
    ScreenImage{S::spr_money10, 0},
    ScreenImage{S::spr_money11, 0},
    ScreenImage{S::spr_money12, 0},
    ScreenImage{S::spr_money13, 0},
    ScreenImage{S::spr_money14, 0},
    ScreenImage{S::spr_money15, 0},
    ScreenImage{S::spr_money16, 0},
    ScreenImage{S::spr_money17, 0},
    ScreenImage{S::spr_money18, 0},
    ScreenImage{S::spr_money19, 0},
    ScreenImage{S::spr_money20, 0},
    ScreenImage{S::spr_money21, 0},
    ScreenImage{S::spr_thief, 0},
    ScreenImage{S::spr_thief, 1},
    ScreenImage{S::spr_thief, 2},
    ScreenImage{S::spr_thief, 3},
    ScreenImage{S::spr_thief, 4},
    ScreenImage{S::spr_thief, 5},
    ScreenImage{S::spr_thiefSay, 0},
    // The panel of the question the play screen's exit button and back key ask.
    ScreenImage{S::spr_question, 0},
    // The upgrade screen.
    ScreenImage{S::spr_bgUpgrade, 0},
    ScreenImage{S::spr_button0, 0},
    ScreenImage{S::spr_button1, 0},
    // The market: the first property, the arrows, the buy button, then the other properties.
    ScreenImage{S::spr_bgAuction, 0},
    ScreenImage{S::spr_production1, 0},
    ScreenImage{S::spr_right0, 0},
    ScreenImage{S::spr_right1, 0},
    ScreenImage{S::spr_button30, 0},
    ScreenImage{S::spr_button31, 0},
    ScreenImage{S::spr_production2, 0},
    ScreenImage{S::spr_production3, 0},
    ScreenImage{S::spr_production4, 0},
    ScreenImage{S::spr_production5, 0},
    ScreenImage{S::spr_production6, 0},
    ScreenImage{S::spr_production7, 0},
    ScreenImage{S::spr_production8, 0},
    ScreenImage{S::spr_production9, 0},
    ScreenImage{S::spr_production10, 0},
    // The lottery.
    ScreenImage{S::spr_bgLotto, 0},
    ScreenImage{S::spr_lotto0, 0},
    ScreenImage{S::spr_lotto1, 0},
    ScreenImage{S::spr_lottoBoard, 0},
    // The other screen (its toggles are the play screen's buttons).
    ScreenImage{S::spr_bgOther, 0},
};
}  // namespace screen_images
inline constexpr const auto& kScreenImages = screen_images::kList;

// How many of kScreenImages the play screen shows from its first frame.
inline constexpr std::size_t kFirstScreenImages = 8;

// The coins, one a collection level: a game draws only its current level's
// (MoneyPopup::imageFor). The web page, which keeps every small picture it made as it is,
// makes only that one of them ahead; the desktop keeps its pictures packed and makes them all.
inline constexpr bool isLevelCoin(SpriteId sprite) {
  return sprite >= SpriteId::spr_money1 && sprite <= SpriteId::spr_money21;
}
static_assert(static_cast<int>(SpriteId::spr_money21) - static_cast<int>(SpriteId::spr_money1) ==
                  20,
              "the coins stand in a row, one a level");

}  // namespace orv
