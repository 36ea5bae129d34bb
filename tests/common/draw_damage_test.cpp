// The places a frame is painted in: only where a draw came, went or changed, gathered into
// few, a stretched draw taken in whole, and the whole window when most of it changed.

#include <gtest/gtest.h>

#include <vector>

#include "platform/common/DrawDamage.hpp"

namespace orv {
namespace {

using Draw = RecordingGraphics::Draw;

Draw image(SpriteId sprite, double x, double y) {
  Draw d;
  d.sprite = sprite;
  d.x = x;
  d.y = y;
  return d;
}

Draw text(int slot, const char* t) {
  Draw d;
  d.kind = Draw::Kind::text;
  d.slot = slot;
  d.text = t;
  return d;
}

struct Frame {
  std::vector<Draw> draws;
  std::vector<DrawBounds> bounds;
  void add(const Draw& d, PixelRect r, bool stretched = false) {
    draws.push_back(d);
    bounds.push_back({r, stretched});
  }
};

constexpr int kW = 400, kH = 800;

// A background, a coin and the purse's line; the coin at `coinY`, the purse saying `purse`.
Frame playScreen(double coinY, const char* purse) {
  Frame f;
  f.add(image(SpriteId::spr_fiver0, 0, 0), {0, 0, kW, kH});
  f.add(image(SpriteId::spr_fiver1, 200, coinY),
        {180, static_cast<int>(coinY) - 20, 220, static_cast<int>(coinY) + 20});
  f.add(text(0, purse), {10, 10, 150, 40});
  return f;
}

std::vector<PixelRect> placesBetween(const Frame& a, const Frame& b, bool& partial,
                                     std::vector<PixelRect> keepWhole = {}) {
  DrawDamage damage;
  std::vector<PixelRect> places;
  partial = damage.places(a.draws, a.bounds, b.draws, b.bounds, keepWhole, kW, kH, places);
  return places;
}

TEST(DrawDamage, PaintsOnlyWhereDrawsCameWentOrChanged) {
  bool partial = false;
  // The same frame: nothing to paint.
  EXPECT_TRUE(placesBetween(playScreen(500, "1원"), playScreen(500, "1원"), partial).empty());
  EXPECT_TRUE(partial);

  // The coin rose 4 pixels: one place, over where it was and where it is.
  std::vector<PixelRect> p = placesBetween(playScreen(500, "1원"), playScreen(496, "1원"), partial);
  ASSERT_TRUE(partial);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].x0, 180);
  EXPECT_EQ(p[0].y0, 476);
  EXPECT_EQ(p[0].x1, 220);
  EXPECT_EQ(p[0].y1, 520);

  // The coin rose and the purse changed, far apart: two places.
  p = placesBetween(playScreen(500, "1원"), playScreen(496, "2원"), partial);
  ASSERT_TRUE(partial);
  EXPECT_EQ(p.size(), 2u);

  // A draw added in the middle damages only itself, not the draws after it.
  Frame before = playScreen(500, "1원"), after = before;
  after.draws.insert(after.draws.begin() + 1, image(SpriteId::spr_bank1, 50, 700));
  after.bounds.insert(after.bounds.begin() + 1, {{40, 690, 60, 710}, false});
  p = placesBetween(before, after, partial);
  ASSERT_TRUE(partial);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].y0, 690);
}

TEST(DrawDamage, TakesInStretchedDrawsWholeAndPaintsMostChangesWhole) {
  bool partial = false;
  // The coin is stretched: a place that reaches into it takes all of it.
  Frame before = playScreen(500, "1원"), after = playScreen(500, "1원");
  after.bounds[1].stretched = before.bounds[1].stretched = true;
  after.draws[2].text = "2원";
  after.bounds[2].rect = {10, 10, 190, 490};  // a tall line reaching the coin's top
  std::vector<PixelRect> p = placesBetween(before, after, partial);
  ASSERT_TRUE(partial);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].x1, 220);
  EXPECT_EQ(p[0].y1, 520);

  // So is a rectangle of the caller's, the banner, even reaching out of the window.
  p = placesBetween(playScreen(500, "1원"), playScreen(500, "2원"), partial, {{100, 30, 500, 60}});
  ASSERT_TRUE(partial);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].x1, kW);
  EXPECT_EQ(p[0].y1, 60);

  // A new background: the whole window.
  Frame moved = playScreen(500, "1원");
  moved.draws[0].frame = 1;
  placesBetween(playScreen(500, "1원"), moved, partial);
  EXPECT_FALSE(partial);
}

}  // namespace
}  // namespace orv
