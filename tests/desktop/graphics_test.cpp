// The desktop's drawing on a software renderer over a plain surface (no window needed):
// where images land, turned or cut, how they fade, where texts stand, and that a steady
// screen renders no new lines.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/HouseBanner.hpp"
#include "platform/sdl/Paths.hpp"
#include "platform/sdl/SdlGraphics.hpp"

namespace orv::desktop {
namespace {

struct Rgb {
  int r, g, b;
};

class SdlGraphicsTest : public ::testing::Test {
 protected:
  // Half the layout's size: one display pixel is two layout pixels.
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 640;

  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    fonts_ = findFonts();
    graphics_ = std::make_unique<SdlGraphics>(renderer_, ORVANELLE_DESKTOP_TEST_IMAGES, fonts_);
    box_ = Letterbox::fit(kWidth, kHeight);
  }
  void TearDown() override {
    graphics_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  // The colour at a layout point.
  Rgb at(double x, double y) const {
    const int px = static_cast<int>(x * box_.scale), py = static_cast<int>(y * box_.scale);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[px];
    return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
            static_cast<int>(v & 255)};
  }
  static bool near(Rgb a, Rgb b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }
  // The display-pixel bounds of the dark pixels inside a layout rectangle.
  SDL_Rect darkBounds(double left, double top, double right, double bottom) const {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    for (int py = static_cast<int>(top * box_.scale); py < bottom * box_.scale; ++py) {
      for (int px = static_cast<int>(left * box_.scale); px < right * box_.scale; ++px) {
        const Rgb c = at(px / box_.scale, py / box_.scale);
        if (c.r + c.g + c.b < 200) {
          x0 = std::min(x0, px), y0 = std::min(y0, py);
          x1 = std::max(x1, px), y1 = std::max(y1, py);
        }
      }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  FontFiles fonts_;
  std::unique_ptr<SdlGraphics> graphics_;
  Letterbox box_;
  const Rgb red_{255, 0, 0}, blue_{0, 0, 255};
  const Rgb ground_{kGroundColour.r, kGroundColour.g, kGroundColour.b};
};

TEST_F(SdlGraphicsTest, ImagesStandAtTheirOriginTurnedOrCut) {
  graphics_->beginFrame(box_);
  // spr_fiver0 and spr_fiver1 (600 x 44, origin at the top left): red left, blue right.
  graphics_->drawImage(SpriteId::spr_fiver0, 0, 100, 100, 1, false);
  graphics_->drawImage(SpriteId::spr_fiver0, 0, 700, 300, 1, true);  // turned about x 700
  graphics_->drawImagePart(SpriteId::spr_fiver1, 0, 200, 100, 500);  // its left 200 pixels
  graphics_->drawImage(SpriteId::spr_fiver0, 0, 100, 700, 0.5, false);
  graphics_->drawImage(SpriteId::spr_bank1, 0, 360, 900, 1, false);  // no file: nothing

  EXPECT_TRUE(near(at(120, 120), red_));
  EXPECT_TRUE(near(at(680, 120), blue_));
  EXPECT_TRUE(near(at(80, 120), ground_));  // nothing left of the origin

  EXPECT_TRUE(near(at(120, 320), blue_));  // turned: blue on the left, ending at x 700
  EXPECT_TRUE(near(at(680, 320), red_));
  EXPECT_TRUE(near(at(710, 320), ground_));

  EXPECT_TRUE(near(at(120, 520), red_));
  EXPECT_TRUE(near(at(290, 520), red_));
  EXPECT_TRUE(near(at(310, 520), ground_));  // cut at 100 + 200

  const Rgb faded = at(120, 720);  // half red over the ground
  EXPECT_TRUE(near(faded, {(255 + ground_.r) / 2, ground_.g / 2, ground_.b / 2}, 6));

  EXPECT_TRUE(near(at(360, 900), ground_));
}

TEST_F(SdlGraphicsTest, TextsStandWhereTheyAreAlignedAndRenderOnce) {
  if (fonts_.regular.empty()) GTEST_SKIP() << "NanumGothic is not installed";
  for (int frame = 0; frame < 3; ++frame) {
    graphics_->beginFrame(box_);
    graphics_->drawText(0, TextAlign::left, 28, 44, "소지금:1234원");
    graphics_->drawText(1, TextAlign::center, 360, 640, "업 글");
  }
  // Two lines, rendered in the first frame only.
  EXPECT_EQ(graphics_->text().linesRendered(), 2);

  const double s = box_.scale;
  const SDL_Rect left = darkBounds(0, 0, 720, 90);
  EXPECT_NEAR(left.x, 28 * s, 3);                    // starts at its x
  EXPECT_NEAR(left.y + left.h / 2.0, 44 * s, 4);     // its middle at its y
  EXPECT_NEAR(left.h, 34 * s * 0.75, 34 * s * 0.3);  // about the slot's size

  const SDL_Rect centred = darkBounds(0, 590, 720, 690);
  EXPECT_NEAR(centred.x + centred.w / 2.0, 360 * s, 3);  // centred on its x
  EXPECT_NEAR(centred.y + centred.h / 2.0, 640 * s, 4);
}

// The fonts opened before the first line draw the lines fonts opened when first drawn do;
// opened for a scale the window did not get, they are opened again.
TEST_F(SdlGraphicsTest, FontsOpenedAheadDrawAsThoseOpenedWhenDrawn) {
  if (fonts_.regular.empty()) GTEST_SKIP() << "NanumGothic is not installed";
  const double scale = box_.scale;
  SdlText whenDrawn(renderer_, fonts_);
  const SdlText::Line* expected = whenDrawn.line(0, "소지금 1,234원", scale);
  ASSERT_NE(expected, nullptr);
  for (const double ahead : {scale, 2 * scale}) {
    SdlText text(renderer_, fonts_);
    text.adopt(openSlotFonts(fonts_, ahead));
    const SdlText::Line* line = text.line(0, "소지금 1,234원", scale);
    ASSERT_NE(line, nullptr) << "opened ahead at " << ahead;
    EXPECT_EQ(line->width, expected->width) << "opened ahead at " << ahead;
    EXPECT_EQ(line->height, expected->height) << "opened ahead at " << ahead;
  }
}

// The banner stand-in's house banner, drawn straight onto the display: it fills the banner's
// rectangle exactly, framed by its ink outline, with the game's name on it, and is made once
// per size.
TEST_F(SdlGraphicsTest, HouseBannerFillsTheBannerExactlyAndIsMadeOncePerSize) {
  HouseBanner banner(renderer_, ORVANELLE_GAME_IMAGES, fonts_);
  const SDL_FRect panel{20, 580, 320, 50};  // display pixels
  for (int frame = 0; frame < 3; ++frame) {
    SDL_SetRenderDrawColor(renderer_, 255, 0, 0, 255);
    SDL_RenderClear(renderer_);
    banner.draw(panel, true);
  }
  EXPECT_EQ(banner.renders(), 1);
  const Rgb ink{43, 35, 64};
  const auto pixel = [&](int x, int y) { return at(x / box_.scale, y / box_.scale); };
  EXPECT_TRUE(near(pixel(18, 605), red_));  // nothing left of it
  EXPECT_TRUE(near(pixel(21, 605), ink, 40));
  EXPECT_TRUE(near(pixel(338, 605), ink, 40));
  EXPECT_TRUE(near(pixel(341, 605), red_));
  EXPECT_TRUE(near(pixel(180, 578), red_));  // nothing above it
  EXPECT_TRUE(near(pixel(180, 581), ink, 40));
  if (!fonts_.bold.empty()) {
    // "Orvanelle" from 104 of the picture's 640 units, its middle at 37 of 100.
    const SDL_Rect name =
        darkBounds(67 / box_.scale, 586 / box_.scale, 160 / box_.scale, 604 / box_.scale);
    EXPECT_NEAR(name.x, 20 + 104 / 2.0, 3);
    EXPECT_NEAR(name.y + name.h / 2.0, 580 + 37 / 2.0, 3);
  }

  banner.draw({20, 560, 400, 62.5}, false);  // a window being dragged: stretched
  EXPECT_EQ(banner.renders(), 1);
  banner.draw({20, 560, 400, 62.5}, true);  // the size has held
  EXPECT_EQ(banner.renders(), 2);
}

// The picture and words made ahead on other threads draw as those made when drawn, also when
// they were made for another size (the window changed meanwhile) and must be made again.
TEST_F(SdlGraphicsTest, AHouseBannerMadeAheadDrawsAsOneMadeWhenDrawn) {
  const SDL_FRect panel{20, 580, 320, 50};
  const auto drawn = [&](HouseBanner& banner) {
    SDL_SetRenderDrawColor(renderer_, 255, 0, 0, 255);
    SDL_RenderClear(renderer_);
    banner.draw(panel, true);
    const auto* p = static_cast<const Uint8*>(surface_->pixels);
    return std::vector<Uint8>(p, p + surface_->pitch * surface_->h);
  };
  HouseBanner whenDrawn(renderer_, ORVANELLE_GAME_IMAGES, fonts_);
  const std::vector<Uint8> expected = drawn(whenDrawn);
  for (const SDL_Point ahead : {SDL_Point{320, 50}, SDL_Point{400, 62}}) {
    HouseBanner banner(renderer_, ORVANELLE_GAME_IMAGES, fonts_);
    banner.prepare(ahead.x, ahead.y);
    banner.adopt(writeBannerWords(fonts_, ahead.x));
    EXPECT_TRUE(drawn(banner) == expected) << "made ahead at " << ahead.x << "x" << ahead.y;
    EXPECT_EQ(banner.renders(), 1);
  }
}

TEST_F(SdlGraphicsTest, HouseBannerWithoutItsPictureIsAPlainPanel) {
  HouseBanner banner(renderer_, ORVANELLE_DESKTOP_TEST_IMAGES, fonts_);  // no banner.svg there
  SDL_SetRenderDrawColor(renderer_, 255, 0, 0, 255);
  SDL_RenderClear(renderer_);
  banner.draw({20, 580, 320, 50}, true);
  const Rgb centre = at(330 / box_.scale, 605 / box_.scale);
  EXPECT_FALSE(near(centre, red_));
  EXPECT_GT(centre.r + centre.g + centre.b, 600);  // light, for the words
}

}  // namespace
}  // namespace orv::desktop
