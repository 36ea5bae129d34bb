// The window's geometry: the layout letterboxed into any drawable size, touches mapped
// back, and the banner stand-in's place as the window changes size.

#include <gtest/gtest.h>

#include "platform/common/BannerStandIn.hpp"
#include "platform/common/Letterbox.hpp"

namespace orv {
namespace {

TEST(Letterbox, FitsTheLayoutUniformlyWithCentredBars) {
  struct Case {
    int w, h;
    double scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {720, 1280, 1, 0, 0},           // the layout's own size
      {1440, 2560, 2, 0, 0},          // a dense screen
      {1000, 1280, 1, 140, 0},        // too wide: bars left and right
      {720, 1600, 1, 0, 160},         // too tall: bars above and below
      {360, 1000, 0.5, 0, 180},       // narrow
      {1921, 1080, 0.84375, 656, 0},  // a landscape monitor: whole-pixel offset
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const Letterbox box = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(box.offsetY, c.offsetY);
    // The layout never spills over the output.
    EXPECT_LE(box.offsetX * 2 + kLayoutWidth * box.scale, c.w + 1e-9);
    EXPECT_LE(box.offsetY * 2 + kLayoutHeight * box.scale, c.h + 1e-9);
  }
}

// The web page's canvas: as wide as the view allows in whole display pixels, the height
// following the width; on a short view it grows under the layout so that the 50-pixel
// banner fits below the buttons. A point on it goes back into layout pixels by its width.
TEST(Letterbox, FitsAWebCanvasToTheViewAndMapsItsPointsBack) {
  struct Case {
    double viewW, viewH, density;
    int width, height;
  };
  const Case cases[] = {
      {390, 844, 3, 1170, 2080},   // a phone: the width decides
      {1280, 720, 1, 405, 720},    // a landscape window: the height decides
      {411, 731, 1.5, 616, 1095},  // a fraction of a pixel is cut, the height rounded
      {400, 300, 1, 155, 300},     // a split screen: room for the banner under the layout
      {800, 360, 2, 384, 719},     // the same on a denser screen, within the view
      {390, 520, 2, 583, 1040},    // the layout's height rounded down: the banner still under
      {0, 0, 2, 1, 102},           // nothing to show: still a canvas
  };
  for (const Case& c : cases) {
    const CanvasSize size = Letterbox::canvasFor(c.viewW, c.viewH, c.density, 50, 120);
    EXPECT_EQ(size.width, c.width) << c.viewW << "x" << c.viewH;
    EXPECT_EQ(size.height, c.height) << c.viewW << "x" << c.viewH;
  }
  const Point p = Letterbox::fromCanvas(195, 422, 390);
  EXPECT_DOUBLE_EQ(p.x, 360);
  EXPECT_DOUBLE_EQ(p.y, 779.0769230769231);
  const Point none = Letterbox::fromCanvas(10, 10, 0);  // a canvas not laid out
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
}

TEST(Letterbox, MapsTouchesBackAndTellsTheBarsApart) {
  const Letterbox box = Letterbox::fit(1000, 1280);  // 140-pixel bars at the sides
  const Point centre = box.toLayout(500, 640);
  EXPECT_DOUBLE_EQ(centre.x, 360);
  EXPECT_DOUBLE_EQ(centre.y, 640);
  EXPECT_TRUE(Letterbox::insideLayout(centre));
  EXPECT_FALSE(Letterbox::insideLayout(box.toLayout(100, 640)));  // on the left bar
  EXPECT_FALSE(Letterbox::insideLayout(box.toLayout(870, 640)));  // on the right bar
  EXPECT_TRUE(Letterbox::insideLayout(box.toLayout(140, 0)));     // the layout's corner

  const Letterbox tall = Letterbox::fit(1440, 3000);
  const Point d = tall.toDisplay(123.5, 1100);
  const Point back = tall.toLayout(d.x, d.y);
  EXPECT_DOUBLE_EQ(back.x, 123.5);
  EXPECT_DOUBLE_EQ(back.y, 1100);
}

// The game's own placement: centred against the bottom edge of the display.
void placeLikeTheGame(BannerStandIn& banner, int displayW, int displayH) {
  banner.init("unit");
  banner.add("unit", 1);
  banner.addAt("unit", 1, (displayW - banner.width()) / 2, displayH - banner.height());
}

TEST(BannerStandIn, CoversTheBottomStripAndKeepsItsPlaceWhenResized) {
  BannerStandIn banner;
  banner.setDisplay(720, 1280, 2);
  banner.add("unit", 1);
  EXPECT_FALSE(banner.placed());  // only a placement shows it
  placeLikeTheGame(banner, 720, 1280);
  ASSERT_TRUE(banner.placed());
  BannerRect r = banner.rect();
  EXPECT_DOUBLE_EQ(r.x, 40);
  EXPECT_DOUBLE_EQ(r.y, 1180);  // the bottom 100 layout pixels at scale 1
  EXPECT_DOUBLE_EQ(r.width, 640);
  EXPECT_DOUBLE_EQ(r.height, 100);

  // Twice the size: still bottom-centred, twice as big.
  banner.setDisplay(1440, 2560, 4);
  r = banner.rect();
  EXPECT_DOUBLE_EQ(r.x, 80);
  EXPECT_DOUBLE_EQ(r.y, 2360);
  EXPECT_DOUBLE_EQ(r.width, 1280);
  EXPECT_DOUBLE_EQ(r.height, 200);

  // A wide window: centred on the display, not on where it stood before.
  banner.setDisplay(2000, 1280, 2);
  r = banner.rect();
  EXPECT_DOUBLE_EQ(r.x + r.width / 2, 1000);
  EXPECT_DOUBLE_EQ(r.y + r.height, 1280);
}

// The web's banner: a point is a CSS pixel, so a denser screen of the same shape keeps it
// 320 x 50 CSS pixels at the bottom centre; its presses are its own, edges included on the
// top and left.
TEST(BannerStandIn, OnAPhoneCanvasKeepsItsCssSizeAndTakesItsOwnPresses) {
  BannerStandIn banner;
  banner.setDisplay(1170, 2080, 3);
  EXPECT_FALSE(banner.covers(600, 2000));  // nothing placed yet
  placeLikeTheGame(banner, 1170, 2080);
  EXPECT_TRUE(banner.covers(105, 1930));
  EXPECT_FALSE(banner.covers(104, 2000));   // left of it
  EXPECT_FALSE(banner.covers(600, 1929));   // above it
  EXPECT_FALSE(banner.covers(1065, 2000));  // right of it
  banner.setDisplay(1560, 2773, 4);
  const BannerRect r = banner.rect();
  EXPECT_DOUBLE_EQ(r.x, 140);
  EXPECT_DOUBLE_EQ(r.y, 2573);
  EXPECT_DOUBLE_EQ(r.width, 1280);
  EXPECT_DOUBLE_EQ(r.height, 200);
}

TEST(BannerStandIn, KeepsAGapAboveTheBottomInPoints) {
  BannerStandIn banner;
  banner.setDisplay(720, 1280, 2);
  banner.addAt("unit", 1, 0, 1000);  // 180 pixels above the bottom: 90 points
  banner.setDisplay(720, 1280, 1);
  const BannerRect r = banner.rect();
  EXPECT_DOUBLE_EQ(r.y + r.height, 1280 - 90);
  EXPECT_DOUBLE_EQ(r.x + r.width / 2, 320);  // its centre stays at the same fraction
}

}  // namespace
}  // namespace orv
