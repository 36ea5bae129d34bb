#include "play/GoldReadout.hpp"

#include "format/AmountFit.hpp"
#include "format/Bignum.hpp"
#include "play/PlayLayout.hpp"

namespace orv {

FixedText<96> purseLine(const GameState& gs) {
  FixedText<96> line;
  line << "소지금:" << formatBignum(gs, gs.gold).view() << "원";
  return line;
}

Place pursePlace(const GameState& gs) {
  using namespace playlayout;
  constexpr double kLineHeight = 40;
  return textPlace("purse", purseLine(gs).view(), kPurseLineX, kPurseLineY - kLineHeight / 2,
                   kPurseLineWidth, kLineHeight);
}

void GoldReadout::onDraw(Graphics& g) {
  const FixedText<96> line = purseLine(gs);
  const int slot = slotForAmountLine(line, gs.gold, 0, playlayout::kPurseLineWidth);
  g.drawText(slot, TextAlign::left, playlayout::kPurseLineX, playlayout::kPurseLineY, line);
}

}  // namespace orv
