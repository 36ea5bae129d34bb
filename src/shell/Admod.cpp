#include "shell/Admod.hpp"

#include "shell/BuildSettings.hpp"

namespace orv {

void Admod::onCreate() {
  Banner& banner = platform().banner;
  const Display& display = platform().display;
  banner.init(kBannerUnit);
  banner.add(kBannerUnit, kBannerSizeType);
  // In display pixels, with the size the service reports for the banner just added.
  const double x = (display.width() - banner.width()) / 2;
  const double y = display.height() - banner.height();
  banner.addAt(kBannerUnit, kBannerSizeType, x, y);
  destroy();
}

}  // namespace orv
