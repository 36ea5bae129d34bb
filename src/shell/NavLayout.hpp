#pragma once
// Where the buttons that move between screens stand, layout pixels (720 x 1280).
//
// Top bar: the purse line at the top left belongs to every screen; the exit button stands
// at the top right of every screen, and on the play screen only, the quit button to its
// left with a wide gap between them, both clear of the widest purse line.
// Bottom row: the play screen's four navigation buttons, side by side at y 1100, under the
// thief's ground line and above the banner strip (y 1180 and below is the banner's).

#include "engine/Assets.hpp"
#include "game/BannerStrip.hpp"
#include "play/PlayLayout.hpp"

namespace orv::navlayout {

inline constexpr const SpriteInfo& kExit = spriteInfo(SpriteId::spr_exit);
inline constexpr const SpriteInfo& kQuit = spriteInfo(SpriteId::spr_quit);
inline constexpr const SpriteInfo& kNav = spriteInfo(SpriteId::spr_button20);

inline constexpr double kPurseLineRight = playlayout::kPurseLineX + playlayout::kPurseLineWidth;
inline constexpr double kPurseLineClearance = 20;

inline constexpr double kEdgeMargin = 16;
inline constexpr double kTopBarY = 56;
inline constexpr double kExitX = 720 - kEdgeMargin - (kExit.width - kExit.originX);
inline constexpr double kExitY = kTopBarY;
// Both say "나가기" there, but only the exit button asks and saves. The quit button tells
// itself apart by its look (a taller coral tile under a red power sign) and by the widest gap
// the purse line leaves; its top edge stands as high as the top bar allows, out of the way
// of a thumb reaching for the exit button.
inline constexpr double kQuitGap = 32;
inline constexpr double kQuitX = kExitX - kExit.originX - kQuitGap - (kQuit.width - kQuit.originX);
inline constexpr double kQuitTop = 8;
inline constexpr double kQuitY = kQuitTop + kQuit.originY;

// goUpgrade, goAuction, goLotto, goOther, left to right, evenly spread.
inline constexpr int kNavCount = 4;
inline constexpr double kNavRowY = 1100;
inline constexpr double kNavGap = (720.0 - kNavCount * kNav.width) / (kNavCount + 1);
inline constexpr double navX(int index) {
  return kNavGap + kNav.originX + index * (kNav.width + kNavGap);
}

static_assert(kNavGap >= 8, "the four buttons fit side by side with room between them");
static_assert(kNavRowY - kNav.originY + kNav.height <= kBannerStripTop,
              "the navigation row stays out of the banner strip");
static_assert(kNavRowY - kNav.originY >= 1030, "the navigation row stays under the thief");
static_assert(kTopBarY - kExit.originY >= 8 && kQuitY - kQuit.originY >= 8,
              "the top bar stays on the screen");
static_assert(kQuitX - kQuit.originX >= kPurseLineRight + kPurseLineClearance,
              "the quit button leaves room for the widest purse line");
static_assert(kQuitY - kQuit.originY + kQuit.height + 12 <= playlayout::kGaugeY,
              "the quit button stays clear of the fever gauge");

}  // namespace orv::navlayout
