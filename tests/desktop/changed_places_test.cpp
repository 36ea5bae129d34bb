// The live window paints only the places where a frame differs from the one on screen: the
// late game's frames painted so, one after another, show the very pixels of painting each
// whole, on a software renderer over a plain surface; and most of them paint a small part.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/common/FrameMemory.hpp"
#include "platform/common/RecordingPlatform.hpp"
#include "platform/sdl/Paths.hpp"
#include "platform/sdl/SdlGraphics.hpp"
#include "support/MemoryStorage.hpp"

namespace orv::desktop {
namespace {

// A late save: every upgrade high, income every 0.2 s (a coin rising all the time), every
// property owned and a purse that opens every ticket.
constexpr const char* kLateSave =
    "[save]\ngold=1e16\nmoneyLv=130\nauto=0.2\nautoLv=100\nlucky=100\nluckyLv=100\n"
    "bouns=104\nbounsLv=100\nfiverLv=100\nfiverTime=24.8\nproduction1=1\nproduction2=1\n"
    "production3=1\nproduction4=1\nproduction5=1\nproduction6=1\nproduction7=1\n"
    "production8=1\nproduction9=1\nproduction10=1\n";

// A software renderer over a surface of its own.
struct Output {
  Output(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~Output() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// The first row where two surfaces of one size differ, or -1.
int firstDifferentRow(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0) return y;
  }
  return -1;
}

// In a window with bars beside the layout, in one of the layout's own shape, and at a scale
// where an image's pixels are not a whole number (the window a 1280x1024 display opens).
class ChangedPlacesTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }
};

TEST_P(ChangedPlacesTest, LateGameFramesPaintedInPlacesShowWhatPaintingThemWholeShows) {
  const auto [width, height] = GetParam();
  Output placed(width, height), whole(width, height);
  ASSERT_NE(placed.renderer, nullptr);
  ASSERT_NE(whole.renderer, nullptr);
  const FontFiles fonts = findFonts();
  SdlGraphics inPlaces(placed.renderer, ORVANELLE_GAME_IMAGES, fonts, nullptr, {},
                       /*paintsPlaces=*/true);
  SdlGraphics allOver(whole.renderer, ORVANELLE_GAME_IMAGES, fonts);
  const Letterbox box = Letterbox::fit(width, height);

  test::MemoryStorage storage;
  storage.text = kLateSave;
  RecordingPlatform host(storage, 7);
  Game game(host.platform, 7);
  game.start();

  FrameMemory shown;
  std::vector<PixelRect> places;
  int framesInPlaces = 0, framesPainted = 0;
  long long pixelsPainted = 0;
  // Three seconds of the play screen, then a tap's coin and pay on top.
  for (int step = 0; step < 100; ++step) {
    InputFrame input;
    if (step == 60) input.points[0] = {true, true, 360, 700};
    host.step(game, input);
    const RecordingGraphics& frame = host.graphics;
    if (!shown.differs(frame, box, nullptr)) continue;

    inPlaces.startFrame(box);
    inPlaces.prepare(frame);
    if (inPlaces.changedPlaces(shown.shown(), frame, nullptr, shown.sameSetting(box, nullptr),
                               places)) {
      ++framesInPlaces;
    } else {
      places.assign(1, inPlaces.wholeOutput());
    }
    for (const PixelRect& p : places) {
      inPlaces.beginPlace(p);
      frame.replay(inPlaces);
      pixelsPainted += p.area();
    }
    inPlaces.present();
    shown.keep(frame, box, nullptr);
    ++framesPainted;

    allOver.beginFrame(box);
    frame.replay(allOver);
    ASSERT_EQ(firstDifferentRow(placed.surface, whole.surface), -1) << "step " << step;
  }
  // The play screen's frames differ from the last (the coin rises), and all but the first
  // few are painted in places, a small share of the window on the whole.
  EXPECT_GT(framesPainted, 80);
  EXPECT_GE(framesInPlaces, framesPainted - 3);
  EXPECT_LT(static_cast<double>(pixelsPainted) / framesPainted, 0.3 * width * height);
}

INSTANTIATE_TEST_SUITE_P(Windows, ChangedPlacesTest,
                         ::testing::Values(std::pair{401, 640}, std::pair{360, 640},
                                           std::pair{518, 922}));

}  // namespace
}  // namespace orv::desktop
