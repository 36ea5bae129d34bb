#include "market/AuctionArrows.hpp"

#include "market/Market.hpp"

namespace orv {

// [SECTION] auctionLeft ----------------------------------------------------------------------

void AuctionLeft::onCreate() {
  mirrored = true;
  gs.production = 1;
  showProperty(world(), gs);
  chooseImage();
}

void AuctionLeft::chooseImage() {
  sprite = gs.production > 1 ? SpriteId::spr_right1 : SpriteId::spr_right0;
}

void AuctionLeft::onTap(int point) {
  (void)point;
  if (gs.production > 1) {
    gs.production -= 1;
    playEffect(SoundId::sou_menu);
  }
  showProperty(world(), gs);
}

void AuctionLeft::onDraw(Graphics& g) {
  chooseImage();  // the state of this step: a browse shows at once
  drawSelf(g);
}

// [SECTION] auctionRight ---------------------------------------------------------------------

void AuctionRight::chooseImage() {
  sprite = gs.production < kProperties ? SpriteId::spr_right1 : SpriteId::spr_right0;
}

void AuctionRight::onTap(int point) {
  (void)point;
  if (gs.production < kProperties) {
    gs.production += 1;
    playEffect(SoundId::sou_menu);
  }
  showProperty(world(), gs);
}

void AuctionRight::onDraw(Graphics& g) {
  chooseImage();  // the state of this step: a browse shows at once
  drawSelf(g);
}

}  // namespace orv
