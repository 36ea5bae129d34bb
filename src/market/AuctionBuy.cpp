#include "market/AuctionBuy.hpp"

#include <cmath>

#include "engine/FixedText.hpp"
#include "format/AmountFit.hpp"
#include "format/Bignum.hpp"
#include "market/Market.hpp"
#include "market/MarketLayout.hpp"
#include "state/Amounts.hpp"

namespace orv {

double AuctionBuy::raisedOnSale(double price) {
  return price + std::round(price * 0.1);
}

void AuctionBuy::chooseImage() {
  const bool lit = gs.gold >= gs.productionPrice || isOwned(gs, shownProperty(gs));
  sprite = lit ? SpriteId::spr_button31 : SpriteId::spr_button30;
}

void AuctionBuy::onTap(int point) {
  (void)point;
  const int k = shownProperty(gs);
  double& owned = productionOwned(gs, k);
  double& price = productionPriceOf(gs, k);
  if (!isOwned(gs, k)) {
    if (gs.productionPrice <= gs.gold && keepsAmountSound(gs.gold, gs.gold - gs.productionPrice)) {
      owned = 1;
      gs.gold -= gs.productionPrice;
      playEffect(SoundId::sou_buy);
    }
  } else if (keepsAmountSound(gs.gold, gs.gold + gs.productionPrice)) {
    // The sale pays the cached price, which may be from before the latest rise, and the
    // price rises from the property's own current price. (Only a hand-edited file holds a
    // negative price, whose sale would cost more than the purse holds: none is made.)
    owned = 0;
    gs.gold += gs.productionPrice;
    price = raisedOnSale(price);
    playEffect(SoundId::sou_buy);
  }
  // As in the shop: a reload after a failed write would undo the trade and every coin
  // since the last save, so the game keeps what it holds until the next save.
  if (save(gs, platform().storage)) loadGame();
  gs.productionPrice = productionPriceOf(gs, k);
}

void AuctionBuy::onDraw(Graphics& g) {
  chooseImage();  // the state of this step: a trade or a change of purse shows at once
  drawSelf(g);
  FixedText<80> text;
  text << formatBignum(gs, gs.productionPrice).view() << "원";
  const int slot = slotForAmountLine(text, gs.productionPrice, 1, marketlayout::kBuyTextWidth);
  g.drawText(slot, TextAlign::center, x, y, text);
}

}  // namespace orv
