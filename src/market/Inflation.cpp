#include "market/Inflation.hpp"

#include <algorithm>
#include <limits>

namespace orv {

void inflateProductionPrices(GameState& gs) {
  // Some seven thousand rises (about eight days of play) would carry a price past the
  // largest double; it stops there instead of becoming infinite, a value no save can hold.
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (int k = 1; k <= kProperties; ++k) {
    double& price = productionPriceOf(gs, k);
    price = std::min(price + price * 0.1, kLargest);
  }
}

}  // namespace orv
