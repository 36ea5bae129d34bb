/*
 * Formats gs.gold afresh on each draw, so the line follows the purse without being told of
 * payments.
 */
#include "play/GoldReadout.hpp"

#include "format/Bignum.hpp"
#include "play/PlayLayout.hpp"

namespace orv {

void GoldReadout::onDraw(Graphics& g) {
  FixedText<96> line;
  line << "소지금:" << formatBignum(gs, gs.gold).view() << "원";
  g.drawText(0, TextAlign::left, playlayout::kPurseLineX, playlayout::kPurseLineY, line);
}

}  // namespace orv
