#include "lottery/LottoTicket.hpp"

#include "lottery/LottoLayout.hpp"
#include "state/Amounts.hpp"

namespace orv {

LottoTicket::LottoTicket(GameState& gs, int k)
    : GameEntity(kTicketTable[k - 1].kind, gs), k_(k), row_(kTicketTable[k - 1]) {
  persistent = true;
  // Closed from creation until its first opening, the same face a bought ticket shows.
  sprite = SpriteId::spr_lotto0;
}

void LottoTicket::onCreate() {
  lottoOpen(gs, k_) = 0;
  setTimer(kReopen, row_.reopenSteps);
  followScreen();
}

void LottoTicket::followScreen() {
  alpha = onScreen(room_lotto) ? 1 : 0;
}

void LottoTicket::onStep() {
  followScreen();
}

void LottoTicket::onTimer(int timer) {
  switch (timer) {
    case kReopen:
      lottoOpen(gs, k_) = 1;
      sprite = SpriteId::spr_lotto1;
      break;
    case kReset:
      // Clears whatever the board shows, also a result another ticket produced since.
      gs.noGold = 0;
      gs.lottoHow = -1;
      break;
    default:
      break;
  }
}

void LottoTicket::onTap(int point) {
  (void)point;
  // The engine hit-tests every screen; elsewhere the ticket is not there to be tapped.
  if (!onScreen(room_lotto)) return;
  if (lottoOpen(gs, k_) == 1) buy();
  setTimer(kReset, kResetSteps);  // on every tap, starting over
}

void LottoTicket::buy() {
  const double cost = ticketCost(row_, gs.lottoLv);
  if (gs.gold < cost) {
    gs.noGold = 1;
    return;
  }
  gs.gold -= cost;
  gs.goldLast = gs.gold;
  const PrizeBand& band = prizeBand(world().random().irandom(kLottoDrawMax));
  addKeepingSound(gs.gold, band.multiple * cost);
  gs.lottoHow = gs.gold - gs.goldLast;
  lottoOpen(gs, k_) = 0;
  sprite = SpriteId::spr_lotto0;
  setTimer(kReopen, row_.reopenSteps);
  playEffect(band.sound);
  gs.noGold = 0;
}

void LottoTicket::onDraw(Graphics& g) {
  // Also here, not only per step: on the step of a move the screen changes after the
  // tickets' step has run, and the first picture of the new screen must already agree.
  followScreen();
  if (alpha == 0) return;  // fully transparent: nothing to draw
  drawSelf(g);
  g.drawText(4, TextAlign::center, x, y, ticketLabel(row_, gs.lottoLv));
}

void spawnLottoTickets(World& world, GameState& gs) {
  for (int k = 1; k <= kTickets; ++k) {
    world.spawn<LottoTicket>(lottolayout::ticketX(k), lottolayout::ticketY(k), gs, k);
  }
}

}  // namespace orv
