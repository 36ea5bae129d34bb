/*
 * Turns the display-pixel place given to addAt into a width fraction and points above the bottom,
 * which rect() turns back into pixels for the current display.
 */
#include "platform/common/BannerStandIn.hpp"

namespace orv {

void BannerStandIn::setDisplay(int width, int height, double density) {
  displayWidth_ = width > 0 ? width : 1;
  displayHeight_ = height > 0 ? height : 1;
  density_ = density > 0 ? density : 1;
}

void BannerStandIn::add(std::string_view unitId, int sizeType) {
  (void)sizeType;  // the stand-in has one size
  unit_ = unitId;
}

void BannerStandIn::addAt(std::string_view unitId, int sizeType, double x, double y) {
  (void)sizeType;
  unit_ = unitId;
  placed_ = true;
  // With a 720 x 1280 display at density 2 the banner is 640 x 100, so x 40, y 1180 gives fraction
  // 0.5 and 0 points.
  centreFraction_ = (x + width() / 2) / displayWidth_;
  pointsAboveBottom_ = (displayHeight_ - (y + height())) / density_;
}

BannerRect BannerStandIn::rect() const {
  BannerRect r;
  r.width = width();
  r.height = height();
  r.x = centreFraction_ * displayWidth_ - r.width / 2;
  r.y = displayHeight_ - pointsAboveBottom_ * density_ - r.height;
  return r;
}

bool BannerStandIn::covers(double x, double y) const {
  if (!placed_) return false;
  const BannerRect r = rect();
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

}  // namespace orv
