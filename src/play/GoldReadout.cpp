#include "play/GoldReadout.hpp"

#include "format/AmountFit.hpp"
#include "format/Bignum.hpp"
#include "play/PlayLayout.hpp"

namespace orv {

void GoldReadout::onDraw(Graphics& g) {
  FixedText<96> line;
  line << "소지금:" << formatBignum(gs, gs.gold).view() << "원";
  const int slot = slotForAmountLine(line, gs.gold, 0, playlayout::kPurseLineWidth);
  g.drawText(slot, TextAlign::left, playlayout::kPurseLineX, playlayout::kPurseLineY, line);
}

}  // namespace orv
