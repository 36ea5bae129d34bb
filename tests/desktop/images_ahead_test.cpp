// Images rasterized ahead on worker threads: the same pixels as those rasterized when first
// drawn, at the scale asked for even when the scale changed meanwhile, and a missing file
// still draws nothing.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/sdl/ImageRaster.hpp"
#include "platform/sdl/SdlImages.hpp"

namespace orv::desktop {
namespace {

class ImagesAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // The texture's pixels, drawn alone onto a cleared surface.
  std::vector<Uint32> pixels(SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    const auto* begin = static_cast<const Uint32*>(surface_->pixels);
    return {begin, begin + surface_->w * surface_->h};
  }
  static SDL_Point size(SDL_Texture* texture) {
    SDL_Point p{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &p.x, &p.y);
    return p;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(ImagesAheadTest, AheadTheyAreTheSamePixelsAsWhenDrawn) {
  constexpr double kScale = 0.7;
  SdlImages whenDrawn(renderer_, ORVANELLE_DESKTOP_TEST_IMAGES);
  ImageRaster raster(ORVANELLE_DESKTOP_TEST_IMAGES, 2);
  SdlImages ahead(renderer_, ORVANELLE_DESKTOP_TEST_IMAGES, &raster);
  ahead.ahead(kScale);
  // Every screen's images are asked for; this folder holds only the gauge's two.
  for (int i = 0; i < 200; ++i) {
    raster.waitUntilSettled();
    ahead.takeFinished(kScale);
  }
  for (SpriteId sprite : {SpriteId::spr_fiver0, SpriteId::spr_fiver1}) {
    SDL_Texture* made = ahead.texture(sprite, 0, kScale);
    ASSERT_NE(made, nullptr);
    const SDL_Point s = size(made);
    EXPECT_EQ(s.x, rasterWidth(sprite, kScale));
    EXPECT_EQ(s.y, rasterHeight(sprite, kScale));
    EXPECT_EQ(pixels(made), pixels(whenDrawn.texture(sprite, 0, kScale)));
  }
  // A file that is not there draws nothing, however it was asked for.
  EXPECT_EQ(ahead.texture(SpriteId::spr_bgPlay, 0, kScale), nullptr);
  EXPECT_EQ(ahead.texture(SpriteId::spr_bgPlay, 0, kScale), nullptr);
}

TEST_F(ImagesAheadTest, ANewScaleIsNeverServedTheOldOnesImages) {
  ImageRaster raster(ORVANELLE_DESKTOP_TEST_IMAGES, 1);
  SdlImages images(renderer_, ORVANELLE_DESKTOP_TEST_IMAGES, &raster);
  images.ahead(1.0);
  images.dropTextures();  // the window was resized before they were taken
  images.ahead(0.5);
  raster.waitUntilSettled();
  images.takeFinished(0.5);
  SDL_Texture* gauge = images.texture(SpriteId::spr_fiver0, 0, 0.5);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(size(gauge).x, rasterWidth(SpriteId::spr_fiver0, 0.5));
}

// A frame about to be drawn asks the workers for its images; one already made, or whose file
// is missing, is not asked for again.
TEST_F(ImagesAheadTest, AnImageAboutToBeDrawnIsAskedOfTheWorkersOnce) {
  constexpr double kScale = 0.6;
  ImageRaster raster(ORVANELLE_DESKTOP_TEST_IMAGES, 1);
  SdlImages images(renderer_, ORVANELLE_DESKTOP_TEST_IMAGES, &raster);
  images.request(SpriteId::spr_fiver1, 0, kScale);
  ImageRaster::Job job;
  ImageRaster::Result result;
  raster.waitUntilSettled();
  ASSERT_TRUE(raster.takeFinished(job, result));
  EXPECT_EQ(job, (ImageRaster::Job{SpriteId::spr_fiver1, 0, kScale}));
  EXPECT_FALSE(result.pixels.empty());

  ASSERT_NE(images.texture(SpriteId::spr_fiver0, 0, kScale), nullptr);
  EXPECT_EQ(images.texture(SpriteId::spr_bgPlay, 0, kScale), nullptr);
  images.request(SpriteId::spr_fiver0, 0, kScale);
  images.request(SpriteId::spr_bgPlay, 0, kScale);
  raster.waitUntilSettled();
  EXPECT_FALSE(raster.takeFinished(job, result));
}

// The first frame's images are all asked for before the window takes any of them: finished
// ones waiting are no reason to hold back one wanted now, only those wanted later.
TEST(ImageRasterTest, ImagesWantedNowAreMadeWhileFinishedOnesWait) {
  ImageRaster raster(ORVANELLE_DESKTOP_TEST_IMAGES, 1);
  std::vector<ImageRaster::Job> jobs;
  for (std::size_t i = 0; i < ImageRaster::kMostWaiting + 2; ++i) {
    jobs.push_back({SpriteId::spr_fiver0, 0, 0.5 + 0.1 * static_cast<double>(i)});
    raster.request(jobs.back());
  }
  const ImageRaster::Job later{SpriteId::spr_fiver1, 0, 1.0};
  raster.requestAhead(later);
  raster.waitUntilSettled();
  ImageRaster::Result result;
  EXPECT_FALSE(raster.claim(later, result));  // still waiting for room
  for (const ImageRaster::Job& job : jobs) {
    EXPECT_TRUE(raster.claim(job, result)) << "at scale " << job.scale;
    EXPECT_FALSE(result.pixels.empty());
  }
}

TEST(ImageRasterTest, AJobNoWorkerHasBegunIsTheCallersToDo) {
  ImageRaster idle(ORVANELLE_DESKTOP_TEST_IMAGES, 0);
  const ImageRaster::Job job{SpriteId::spr_fiver0, 0, 1.0};
  idle.request(job);
  ImageRaster::Result result;
  EXPECT_FALSE(idle.claim(job, result));  // taken off the queue, so no worker does it twice
  ImageRaster::Job finished;
  EXPECT_FALSE(idle.takeFinished(finished, result));

  ImageRaster busy(ORVANELLE_DESKTOP_TEST_IMAGES, 1);
  busy.request(job);
  busy.request(job);  // asked twice, done once
  busy.waitUntilSettled();
  ASSERT_TRUE(busy.takeFinished(finished, result));
  EXPECT_EQ(finished, job);
  EXPECT_EQ(result.pixels.width(), rasterWidth(SpriteId::spr_fiver0, 1.0));
  busy.waitUntilSettled();
  EXPECT_FALSE(busy.takeFinished(finished, result));
}

}  // namespace
}  // namespace orv::desktop
