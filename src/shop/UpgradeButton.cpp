#include "shop/UpgradeButton.hpp"

#include <cmath>

#include "engine/FixedText.hpp"
#include "format/Bignum.hpp"
#include "shop/ShopLayout.hpp"
#include "state/Amounts.hpp"

namespace orv {

void UpgradeButton::chooseImage() {
  sprite = gs.gold >= gs.*row_.price ? SpriteId::spr_button1 : SpriteId::spr_button0;
}

bool UpgradeButton::sells() const {
  const double level = gs.*row_.level;
  if (!(level < row_.cap)) return false;
  // A level below the first or between two (only a hand-edited file holds one) has no price
  // of its own: the one shown is left over from another level, and is not sold.
  if (!(level >= 1) || level != std::floor(level)) return false;
  const double price = gs.*row_.price;
  return gs.gold >= price && keepsAmountSound(gs.gold, gs.gold - price);
}

void UpgradeButton::onTap(int point) {
  (void)point;
  if (!sells()) return;

  const double price = gs.*row_.price;
  gs.gold -= price;
  for (const FieldStep& step : row_.changes) {
    if (step.field != nullptr) gs.*step.field += step.by;
  }
  // The save recomputes the prices, so the button shows the next level's at once. The
  // reload then reads back exactly what was written; after a failed write it would bring
  // back the old file instead and undo the purchase and every coin since the last save,
  // so the game keeps what it holds and the next autosave tries again.
  if (save(gs, platform().storage)) loadGame();
  playEffect(SoundId::sou_buy);
  world().announce(std::string(label().view()) + " 구입");
}

FixedText<32 + kWholeDigitsMax> UpgradeButton::label() const {
  const double level = gs.*row_.level;
  // The level as a whole number in plain digits, whatever its size: the nearest whole
  // number of an ordinary level, and every digit of a huge one from an edited file (a
  // double that large is whole already).
  FixedText<32 + kWholeDigitsMax> label;
  label << row_.label;
  if (std::abs(level) < 9e18) {
    label.appendWhole(std::llround(level));
  } else {
    label.appendDigits(level);
  }
  label << ")";
  return label;
}

FixedText<80> UpgradeButton::priceLine() const {
  FixedText<80> price;
  if (gs.*row_.level < kMasterLevel) {
    price << formatBignum(gs, gs.*row_.price).view() << "원";
  } else {
    price << "마스터";
  }
  return price;
}

void UpgradeButton::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(1, TextAlign::center, x, y + shoplayout::kLabelOffsetY, label());
  g.drawText(1, TextAlign::center, x, y + shoplayout::kPriceOffsetY, priceLine());

  chooseImage();  // for the next draw, as every step
}

}  // namespace orv
