#pragma once
// The banner-ad service of every front end: a stand-in that reports a 320 x 50 point banner
// and remembers where the game placed it, for the front end to draw the house banner there
// (HouseBannerArt.hpp).
//
// A point is `density` display pixels: on the desktop twice the layout's scale, so a banner
// fills the bottom 100 layout pixels' height of a window without bars, like a phone's
// banner; on the web a CSS pixel; headless 2. The game places the banner once, in the
// display pixels of that moment; when the display is resized the banner keeps its place
// against the display's edges (horizontally at the same fraction of the width, the same
// number of points above the bottom).

#include <string>
#include <string_view>

#include "Orvanelle.hpp"

namespace orv {

struct BannerRect {
  double x = 0, y = 0, width = 0, height = 0;  // display pixels
};

class BannerStandIn : public Banner {
 public:
  static constexpr double kWidthPoints = 320;
  static constexpr double kHeightPoints = 50;

  // The display as it is now: called before every step where the display can change, so the
  // game always reads the current size.
  void setDisplay(int width, int height, double density);

  void init(std::string_view unitId) override { unit_ = unitId; }
  void add(std::string_view unitId, int sizeType) override;
  void addAt(std::string_view unitId, int sizeType, double x, double y) override;
  double width() const override { return kWidthPoints * density_; }
  double height() const override { return kHeightPoints * density_; }

  bool placed() const { return placed_; }
  // Where the banner stands on the current display.
  BannerRect rect() const;
  // Whether a display point falls on the placed banner, whose presses are its own and never
  // the game's, as on a phone.
  bool covers(double x, double y) const;
  const std::string& unit() const { return unit_; }

 private:
  int displayWidth_ = kLayoutWidth;
  int displayHeight_ = kLayoutHeight;
  double density_ = 2;
  std::string unit_;
  bool placed_ = false;
  double centreFraction_ = 0.5;  // the banner's centre, as a fraction of the display width
  double pointsAboveBottom_ = 0;
};

}  // namespace orv
