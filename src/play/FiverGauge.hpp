#pragma once
// The fever gauge: its background, and over it the left part of the bar, as long as the
// gauge is full.

#include "game/GameEntity.hpp"

namespace orv {

class FiverGauge : public GameEntity {
 public:
  static constexpr std::string_view kKind = "fiverGauge";
  explicit FiverGauge(GameState& gs);

  // How many layout pixels of the bar show for a gauge of `fiver` out of `fiverFull`:
  // from 0 (at 0 and below, the gauge has no lower bound) to the bar's full width (at
  // fiverFull and above, as during a fever).
  static double barWidth(double fiver, double fiverFull);

 protected:
  void onDraw(Graphics& g) override;
};

}  // namespace orv
