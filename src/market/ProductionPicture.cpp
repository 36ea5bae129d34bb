#include "market/ProductionPicture.hpp"

#include "market/Market.hpp"
#include "market/MarketLayout.hpp"

namespace orv {

void ProductionPicture::showShown() {
  sprite = propertyPicture(shownProperty(gs));
}

std::string_view ProductionPicture::statusLine(const GameState& gs) {
  return isOwned(gs, shownProperty(gs)) ? "소유중" : "판매중";
}

void ProductionPicture::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(0, TextAlign::center, marketlayout::kStatusX, marketlayout::kStatusY, statusLine(gs));
}

}  // namespace orv
