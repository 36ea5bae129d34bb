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

CanvasSize Letterbox::canvasFor(double viewWidth, double viewHeight, double density) {
  const double cssWidth = std::min(viewWidth, viewHeight * kLayoutWidth / kLayoutHeight);
  CanvasSize size;
  size.width = std::max(1, static_cast<int>(std::floor(cssWidth * density)));
  size.height = std::max(1, static_cast<int>(std::lround(static_cast<double>(size.width) *
                                                         kLayoutHeight / kLayoutWidth)));
  return size;
}

}  // namespace orv
