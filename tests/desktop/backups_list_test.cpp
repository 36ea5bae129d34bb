// The window's list of the save's backups on the settings screen: its rows from the copies
// beside the save (newest first, as the web page lists them), what presses and keys on it
// ask for, and its drawing in the game's Korean font (on a software renderer).

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/BackupsList.hpp"
#include "platform/sdl/Paths.hpp"
#include "platform/sdl/SdlGraphics.hpp"

namespace orv::desktop {
namespace {

using Act = BackupsList::Act;

std::vector<BackupRow> threeRows() {
  return backupRows(
      {{BackupKind::hour, "orvanelle.ini.backup-hour", 3000, true, 77},
       {BackupKind::day, "orvanelle.ini.backup-day", 0, false, 0},
       {BackupKind::week, "orvanelle.ini.backup-week", 1000, true, 5},
       {BackupKind::beforeRestore, "orvanelle.ini.before-restore-1", 2000, true, 123456789}});
}

Point middleOf(const BackupsList::Box& b) {
  return {b.left + b.width / 2, b.top + b.height / 2};
}

TEST(BackupsList, RowsAreNewestFirstWithTheWebPagesWordsAndTheGamesAmounts) {
  const std::vector<BackupRow> rows = threeRows();
  ASSERT_EQ(rows.size(), 4u);
  std::vector<std::string> names;
  for (const BackupRow& r : rows) names.push_back(r.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"orvanelle.ini.backup-hour", "orvanelle.ini.before-restore-1",
                                      "orvanelle.ini.backup-week", "orvanelle.ini.backup-day"}));
  EXPECT_EQ(rows[0].kind, "한 시간 전");
  EXPECT_EQ(rows[0].purse, "77원");
  EXPECT_EQ(rows[0].when, localMinute(3000));
  EXPECT_EQ(rows[1].kind, "되돌리기 전");
  EXPECT_EQ(rows[1].purse, "1억2345만원");
  EXPECT_FALSE(rows[3].readable);
  EXPECT_EQ(rows[3].when, BackupsList::kUnreadable);
  EXPECT_EQ(rows[3].purse, "");
}

TEST(BackupsList, TheButtonOpensOnlyOnTheSettingsScreenAndTheOpenListTakesEveryPress) {
  BackupsList list;
  const Point button = middleOf(BackupsList::kButton);
  // Elsewhere the button is not there: the press is the game's.
  EXPECT_FALSE(list.pointerDown(1, button));
  list.setOnSettings(true);
  EXPECT_FALSE(list.pointerDown(1, {360, 600}));
  // Let go away from it: nothing; over it: the list opens.
  ASSERT_TRUE(list.pointerDown(1, button));
  list.pointerMove(1, {360, 600});
  EXPECT_EQ(list.pointerUp(1), Act::none);
  ASSERT_TRUE(list.pointerDown(2, button));
  EXPECT_EQ(list.pointerUp(2), Act::open);
  list.open(threeRows());

  // Open, it takes every press, on it or not; a row answers with its copy.
  EXPECT_TRUE(list.pointerDown(1, {10, 1200}));
  EXPECT_EQ(list.pointerUp(1), Act::none);
  ASSERT_TRUE(list.pointerDown(1, middleOf(BackupsList::rowBox(1))));
  EXPECT_EQ(list.pointerUp(1), Act::choose);
  ASSERT_NE(list.chosen(), nullptr);
  EXPECT_EQ(list.chosen()->name, "orvanelle.ini.before-restore-1");
  // A copy that cannot be read is not brought back; rows past the last are nothing.
  for (const std::size_t row : {std::size_t{3}, std::size_t{4}}) {
    ASSERT_TRUE(list.pointerDown(1, middleOf(BackupsList::rowBox(row))));
    EXPECT_EQ(list.pointerUp(1), Act::none) << row;
  }
  ASSERT_TRUE(list.pointerDown(1, middleOf(BackupsList::kCloseButton)));
  EXPECT_EQ(list.pointerUp(1), Act::close);

  // Leaving the settings screen closes it.
  list.setOnSettings(false);
  EXPECT_FALSE(list.isOpen());
  EXPECT_FALSE(list.pointerDown(1, middleOf(BackupsList::rowBox(0))));
}

TEST(BackupsList, KeysPickARowAndTheBackKeysClose) {
  BackupsList list;
  list.setOnSettings(true);
  Act act = Act::none;
  // Closed, keys are the game's (its back key, Tab and Enter for its focus among them), but
  // B, which opens the list. Off the settings screen, none.
  for (const SDL_Keycode k : {SDLK_ESCAPE, SDLK_RETURN, SDLK_TAB, SDLK_SPACE}) {
    EXPECT_FALSE(list.key(k, act)) << k;
  }
  EXPECT_TRUE(list.key(SDLK_b, act));
  EXPECT_EQ(act, Act::open);
  list.setOnSettings(false);
  EXPECT_FALSE(list.key(SDLK_b, act));
  list.setOnSettings(true);
  list.open(threeRows());
  // Enter with no row picked does nothing; Up stops at the first row, Down at the last.
  EXPECT_TRUE(list.key(SDLK_RETURN, act));
  EXPECT_EQ(act, Act::none);
  for (const SDL_Keycode k : {SDLK_DOWN, SDLK_DOWN, SDLK_UP, SDLK_UP, SDLK_DOWN}) list.key(k, act);
  EXPECT_TRUE(list.key(SDLK_RETURN, act));
  ASSERT_EQ(act, Act::choose);
  EXPECT_EQ(list.chosen()->name, "orvanelle.ini.before-restore-1");
  for (const SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    EXPECT_TRUE(list.key(k, act));
    EXPECT_EQ(act, Act::close) << k;
  }
}

// Half the layout's size, as the question's test draws.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

class BackupsListDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    graphics_ = std::make_unique<SdlGraphics>(renderer_, ORVANELLE_GAME_IMAGES, findFonts());
    box_ = Letterbox::fit(kWidth, kHeight);
  }
  void TearDown() override {
    graphics_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }
  void draw(const BackupsList& list) {
    graphics_->beginFrame(box_);
    graphics_->drawImage(SpriteId::spr_bgOther, 0, 0, 0, 1, false);
    list.draw(*graphics_);
    graphics_->present();
  }
  // The share of near-black pixels in a layout rectangle.
  double inkIn(double x0, double y0, double x1, double y1) const {
    int dark = 0, all = 0;
    for (int py = static_cast<int>(y0 * box_.scale); py < y1 * box_.scale; ++py) {
      const auto* row = reinterpret_cast<const Uint32*>(
          static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch);
      for (int px = static_cast<int>(x0 * box_.scale); px < x1 * box_.scale; ++px) {
        const Uint32 v = row[px];
        ++all;
        if (((v >> 16) & 255) + ((v >> 8) & 255) + (v & 255) < 200) ++dark;
      }
    }
    return static_cast<double>(dark) / all;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlGraphics> graphics_;
  Letterbox box_;
};

TEST_F(BackupsListDrawing, TheButtonThenTheListWithEachCopysLinesInHangul) {
  BackupsList list;
  draw(list);
  const BackupsList::Box b = BackupsList::kButton;
  const double labelInk = inkIn(b.left + 60, b.top + 15, b.left + b.width - 60, b.top + 49);
  EXPECT_LT(labelInk, 0.02) << "no button off the settings screen";
  list.setOnSettings(true);
  draw(list);
  EXPECT_GT(inkIn(b.left + 60, b.top + 15, b.left + b.width - 60, b.top + 49), 0.08)
      << "the button's 백업";

  list.open(threeRows());
  draw(list);
  const BackupsList::Box first = BackupsList::rowBox(0);
  // The kind and the purse on a row's first line, the time on its second, 되돌리기 at its right.
  EXPECT_GT(inkIn(first.left + 12, first.top + 15, first.left + 190, first.top + 45), 0.1);
  EXPECT_GT(inkIn(first.left + 210, first.top + 18, first.left + 300, first.top + 42), 0.1);
  EXPECT_GT(inkIn(first.left + 12, first.top + 55, first.left + 200, first.top + 77), 0.08);
  EXPECT_GT(inkIn(first.left + first.width - 130, first.top + 30, first.left + first.width - 30,
                  first.top + 56),
            0.08);
  // Rows past the last are empty card.
  const BackupsList::Box past = BackupsList::rowBox(5);
  EXPECT_LT(inkIn(past.left + 12, past.top + 10, past.left + 400, past.top + 76), 0.01);

  list.open({});
  draw(list);
  EXPECT_GT(inkIn(200, BackupsList::kRowsTop + 30, 520, BackupsList::kRowsTop + 56), 0.05)
      << "아직 백업이 없습니다";
}

}  // namespace
}  // namespace orv::desktop
