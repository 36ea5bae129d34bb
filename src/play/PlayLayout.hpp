#pragma once
// Where things stand on the play screen, layout pixels.

namespace orv::playlayout {

// The purse line and the jackpot line under it, left-aligned at the top left.
inline constexpr double kPurseLineX = 28;
inline constexpr double kPurseLineY = 44;
inline constexpr double kJackpotLineX = 28;
inline constexpr double kJackpotLineY = 92;

// Where payments show.
inline constexpr double kBasePopupX = 360;
inline constexpr double kBasePopupY = 620;
inline constexpr double kPopupAreaLeft = 120;
inline constexpr double kPopupAreaRight = 620;
inline constexpr double kPopupAreaTop = 320;
inline constexpr double kPopupAreaBottom = 920;
// The lucky, automatic-income and fever badges; the jackpot badge beside them.
inline constexpr double kBadgeX = 160;
inline constexpr double kBadgeY = 480;
inline constexpr double kJackpotBadgeX = 220;
inline constexpr double kJackpotBadgeY = 480;

}  // namespace orv::playlayout
