// Both front ends rasterize every screen's images ahead from one list (ScreenImages.hpp): an
// image a screen draws that the list leaves out would be rasterized when the screen first
// opens, and the play screen's first frame must find its images among the first ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/common/ScreenImages.hpp"
#include "play/MoneyPopup.hpp"
#include "support/Navigate.hpp"

namespace orv::test {
namespace {

using orv::kFirstScreenImages;
using orv::kScreenImages;

// Only the current level's picture is drawn, so the list leaves them all out.
bool levelPicture(SpriteId sprite) {
  return std::string_view(spriteName(sprite)).starts_with("spr_bank");
}

bool listed(const RecordingGraphics::Draw& d, std::size_t among) {
  return std::any_of(
      kScreenImages.begin(), kScreenImages.begin() + static_cast<long>(among),
      [&](const ScreenImage& i) { return i.sprite == d.sprite && i.frame == d.frame; });
}

// The images drawn in the last step that the first `among` of the list leave out.
std::vector<std::string> unlisted(const TestGame& t, std::size_t among) {
  std::vector<std::string> out;
  for (const auto& d : t.draws) {
    if (d.kind == RecordingGraphics::Draw::Kind::text || levelPicture(d.sprite)) continue;
    if (!listed(d, among)) {
      out.push_back(std::string(spriteName(d.sprite)) + " " + std::to_string(d.frame));
    }
  }
  return out;
}

TEST(ScreenImagesTest, ThePlayScreensFirstFrameFindsItsImagesFirst) {
  TestGame t;
  t.start();
  t.step();
  EXPECT_EQ(unlisted(t, kFirstScreenImages), std::vector<std::string>{});
}

TEST(ScreenImagesTest, EveryScreenDrawsOnlyListedImages) {
  TestGame t;
  t.start();
  // The play screen with taps: coins, badges.
  for (int i = 0; i < 90; ++i) {
    if (i % 3 == 0) {
      t.tap(360, 600);
    } else {
      t.step();
    }
    EXPECT_EQ(unlisted(t, kScreenImages.size()), std::vector<std::string>{}) << "play, step " << i;
  }
  for (Room room : {room_upgrade, room_auction, room_lotto, room_other}) {
    openScreen(t, room);
    for (int i = 0; i < 30; ++i) {
      t.step();
      EXPECT_EQ(unlisted(t, kScreenImages.size()), std::vector<std::string>{})
          << "room " << room << ", step " << i;
    }
    t.back();
    t.step();
  }
}

// The web page makes only the loaded level's coin ahead (isLevelCoin): taps, jackpots and
// lucky taps at any level draw no image it leaves out.
TEST(ScreenImagesTest, EveryCoinDrawnIsTheCurrentLevels) {
  for (const double level : {1.0, 10.0, 11.0, 40.0, 41.0, 125.0, 126.0}) {
    SCOPED_TRACE(level);
    TestGame t;
    t.start();
    t.gs().moneyLv = level;
    t.gs().skillOn = 1;  // jackpots, which scatter coins
    const SpriteId coin = MoneyPopup::imageFor(level);
    int coins = 0;
    for (int i = 0; i < 60; ++i) {
      if (i % 3 == 0) {
        t.game.random().rig(i % 2 == 0 ? 300 : 0);  // a jackpot, then a lucky tap
        t.tap(360, 600);
      } else {
        t.step();
      }
      for (const auto& d : t.draws) {
        if (d.kind != RecordingGraphics::Draw::Kind::image) continue;
        if (d.sprite == coin) ++coins;
        EXPECT_TRUE(!isLevelCoin(d.sprite) || d.sprite == coin)
            << spriteName(d.sprite) << ", step " << i;
      }
    }
    EXPECT_GT(coins, 0);
  }
}

}  // namespace
}  // namespace orv::test
