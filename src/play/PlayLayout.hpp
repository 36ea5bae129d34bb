#pragma once
// Where things stand on the play screen, layout pixels (720 x 1280, y downward), and which
// draws over which.
//
//   y   44  purse line            (left-aligned, x 28)
//   y   92  jackpot line          (left-aligned, x 28)
//   y  128  fever gauge           (600 px wide, x 60 to 660)
//   y  600  bank, centred at x 360; popups and badges rise over it
//   y 1020  the ground line the thief runs along (his feet)
//   y 1100  the navigation row (placed by the navigation)
//   y 1180+ kept free for the banner advertisement

namespace orv::playlayout {

// The purse line and the jackpot line under it, left-aligned at the top left.
inline constexpr double kPurseLineX = 28;
inline constexpr double kPurseLineY = 44;
// The widest purse line below 10^40 won, "소지금:9999억9999만원" (any two full groups: the
// digits are all as wide), is 372 px in NanumGothic Bold at font slot 0's 34 px; a longer
// one is drawn smaller to stay within it.
inline constexpr double kPurseLineWidth = 372;
inline constexpr double kJackpotLineX = 28;
inline constexpr double kJackpotLineY = 92;

// The fever gauge's top-left corner, under the jackpot line.
inline constexpr double kGaugeX = 60;
inline constexpr double kGaugeY = 128;

// The bank picture's centre. The level pictures from collection level 81 cover the whole
// screen from (0, 0) instead.
inline constexpr double kBankX = 360;
inline constexpr double kBankY = 600;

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

// The raid: the thief comes in from beyond the right edge along the ground line, his
// speech bubble 60 px to his left and 400 px above him; one of the bubble's voices also
// puts a message near the top of the screen.
inline constexpr double kThiefStartX = 940;
inline constexpr double kThiefStartY = 1020;
inline constexpr double kThiefSayStartX = 880;
inline constexpr double kThiefSayStartY = 620;
inline constexpr double kThiefLineLift = 30;  // the bubble's line, above its position
inline constexpr double kThiefMessageX = 360;
inline constexpr double kThiefMessageY = 260;

// Depths: a larger depth is drawn earlier, further back. The screen's background (1000)
// is the furthest; the bank and the level picture stand right in front of it, behind
// every display, button and effect; the navigation buttons keep the default 0; the thief
// runs in front of them, and the effects (-100) rise over everything, the badges in front
// of the coins.
inline constexpr int kBankDepth = 900;
inline constexpr int kGaugeDepth = 50;
inline constexpr int kThiefDepth = -40;
inline constexpr int kThiefSayDepth = -50;
inline constexpr int kBadgeDepth = -110;

}  // namespace orv::playlayout
