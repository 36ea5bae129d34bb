#include "market/Inflation.hpp"

namespace orv {

void inflateProductionPrices(GameState& gs) {
  for (int k = 1; k <= kProperties; ++k) {
    double& price = productionPriceOf(gs, k);
    price = price + price * 0.1;
  }
}

}  // namespace orv
