/*
 * Draws the gauge's background, then the bar over it, cut to the share that fiver has of
 * fiverFull.
 */
#include "play/FiverGauge.hpp"

#include "play/PlayLayout.hpp"

namespace orv {

FiverGauge::FiverGauge(GameState& gs) : GameEntity(kKind, gs) {
  sprite = SpriteId::spr_fiver0;
  depth = playlayout::kGaugeDepth;
}

double FiverGauge::barWidth(double fiver, double fiverFull) {
  const double full = spriteInfo(SpriteId::spr_fiver1).width;
  const double width = fiver / fiverFull * full;
  if (!(width > 0)) return 0;  // also a gauge with no threshold (NaN)
  // A positive fiver over a threshold of 0 divides to infinity, which ends here as the full width.
  return width < full ? width : full;
}

void FiverGauge::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawImagePart(SpriteId::spr_fiver1, 0, barWidth(gs.fiver, gs.fiverFull), x, y);
}

}  // namespace orv
