#pragma once
// Where things stand on the lottery screen, layout pixels (720 x 1280). The purse line
// keeps the top left, the top right is left to the exit button, and nothing reaches the
// banner strip from y 1180 down.

namespace orv::lottolayout {

// The board, centred under the purse line (640 x 200 image: y 120 to 320).
inline constexpr double kBoardX = 360;
inline constexpr double kBoardY = 220;
// The two lines of a board message stand this far above and below its middle.
inline constexpr double kBoardLineOffset = 30;

// Six tickets (300 x 180 each) in two columns of three, ticket k at column (k - 1) % 2,
// row (k - 1) / 2: tickets 1 and 2 on top, 5 and 6 at the bottom.
inline constexpr double kTicketColumnX[2] = {190, 530};
inline constexpr double kTicketRowY[3] = {440, 640, 840};
inline constexpr double ticketX(int k) {
  return kTicketColumnX[(k - 1) % 2];
}
inline constexpr double ticketY(int k) {
  return kTicketRowY[(k - 1) / 2];
}

// The tier button (420 x 120: y 970 to 1090), within a thumb's reach at the bottom.
inline constexpr double kTierButtonX = 360;
inline constexpr double kTierButtonY = 1030;

}  // namespace orv::lottolayout
