#include "shell/NavButtons.hpp"

#include "lottery/LottoTables.hpp"

namespace orv {

SpriteId goUpgradeImage(const GameState& gs) {
  if (gs.gold >= gs.moneyPrice) return SpriteId::spr_button22;
  if (gs.gold >= gs.autoPrice || gs.gold >= gs.luckyPrice || gs.gold >= gs.fiverPrice ||
      gs.gold >= gs.bounsPrice) {
    return SpriteId::spr_button21;
  }
  return SpriteId::spr_button20;
}

SpriteId goAuctionImage(const GameState& gs) {
  for (int k = 1; k <= kProperties; ++k) {
    if (productionOwned(gs, k) == 0 && gs.gold >= productionPriceOf(gs, k)) {
      return SpriteId::spr_button21;
    }
  }
  return SpriteId::spr_button20;
}

// The first-tier prices at both tiers: at the second, a lit button can promise a ticket
// that then costs a million times as much.
SpriteId goLottoImage(const GameState& gs) {
  for (int k = 1; k <= kTickets; ++k) {
    if (lottoOpen(gs, k) == 1 && gs.gold >= kTicketTable[k - 1].tier1Cost) {
      return SpriteId::spr_button21;
    }
  }
  return SpriteId::spr_button20;
}

void NavButton::onTap(int point) {
  (void)point;
  playEffect(SoundId::sou_menu);
  world().goTo(target_);
}

void NavButton::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(0, TextAlign::center, x, y, label_);
  sprite = rule_(gs);  // for the next draw, as every step
}

}  // namespace orv
