#include "platform/common/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace orv {

Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
  Letterbox box;
  box.outputWidth = std::max(outputWidth, 1);
  box.outputHeight = std::max(outputHeight, 1);
  box.scale = std::min(static_cast<double>(box.outputWidth) / kLayoutWidth,
                       static_cast<double>(box.outputHeight) / kLayoutHeight);
  box.offsetX = std::floor((box.outputWidth - kLayoutWidth * box.scale) / 2);
  box.offsetY = std::floor((box.outputHeight - kLayoutHeight * box.scale) / 2);
  return box;
}

CanvasSize Letterbox::canvasFor(double viewWidth, double viewHeight, double density,
                                double bannerHeight, double bannerStrip) {
  double scale = std::min(viewWidth / kLayoutWidth, viewHeight / kLayoutHeight);
  if (bannerStrip * scale < bannerHeight) {
    scale = std::min(scale, (viewHeight - bannerHeight) / (kLayoutHeight - bannerStrip));
  }
  // In display pixels, from the width as it is rounded: the layout's height, or the
  // buttons' bottom and the banner under it where that is more (rounded up, so a fraction
  // of a pixel lost in rounding the layout's height never puts the banner over the buttons).
  const auto heightFor = [&](int w) {
    const double perLayoutPixel = static_cast<double>(w) / kLayoutWidth;
    return std::max(static_cast<int>(std::lround(perLayoutPixel * kLayoutHeight)),
                    static_cast<int>(std::ceil(perLayoutPixel * (kLayoutHeight - bannerStrip) +
                                               bannerHeight * density)));
  };
  int width = std::max(1, static_cast<int>(std::floor(kLayoutWidth * scale * density)));
  while (width > 1 && heightFor(width) > viewHeight * density) --width;
  return {width, std::max(1, heightFor(width))};
}

}  // namespace orv
