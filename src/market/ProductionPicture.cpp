/*
 * Draws the picture set by the last showShown, but reads ownership on every draw, so a trade
 * changes the status line without a call here.
 */
#include "market/ProductionPicture.hpp"

#include "market/Market.hpp"
#include "market/MarketLayout.hpp"

namespace orv {

void ProductionPicture::showShown() {
  sprite = propertyPicture(shownProperty(gs));
}

void ProductionPicture::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(0, TextAlign::center, marketlayout::kStatusX, marketlayout::kStatusY,
             isOwned(gs, shownProperty(gs)) ? "소유중" : "판매중");
}

}  // namespace orv
