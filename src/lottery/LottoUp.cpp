#include "lottery/LottoUp.hpp"

namespace orv {

void LottoUp::onCreate() {
  if (gs.lottoLv == 2) {
    destroy();
    return;
  }
  // Decided here only: a level reached while the screen is open does not show it.
  alpha = gs.moneyLv >= kFromMoneyLv ? 1 : 0;
  chooseImage();
}

void LottoUp::chooseImage() {
  sprite = gs.gold >= kTier2Price ? SpriteId::spr_button31 : SpriteId::spr_button30;
}

void LottoUp::onTap(int point) {
  (void)point;
  if (gs.moneyLv < kFromMoneyLv || gs.gold < kTier2Price) return;
  gs.lottoLv = 2;
  gs.gold -= kTier2Price;
  playEffect(SoundId::sou_buy);
  world().announce("로또업글 완료");
  destroy();
}

void LottoUp::onDraw(Graphics& g) {
  if (alpha != 0) drawSelf(g);
  chooseImage();
  if (gs.moneyLv >= kFromMoneyLv) g.drawText(1, TextAlign::center, x, y, "100억으로 로또업글!");
}

}  // namespace orv
