// What a front end makes ahead comes from the core (Game::haveReady): an image a screen
// draws that its list leaves out would be rasterized when the screen first opens, an
// effect left out synthesized when first played, and the play screen's first frame must
// find its images among the first ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "play/MoneyPopup.hpp"
#include "shell/Screens.hpp"
#include "support/Navigate.hpp"
#include "support/PlayScreenProbe.hpp"

namespace orv::test {
namespace {

using Draw = RecordingGraphics::Draw;

bool among(std::span<const ReadyImage> images, const Draw& d) {
  return std::find(images.begin(), images.end(), ReadyImage{d.sprite, d.frame}) != images.end();
}

// The images drawn in the last step that `images` (and the level's picture) leave out.
std::vector<std::string> unlisted(const TestGame& t, std::span<const ReadyImage> images,
                                  SpriteId levelPicture = SpriteId::none) {
  std::vector<std::string> out;
  for (const Draw& d : t.draws) {
    if (d.kind == Draw::Kind::text || d.sprite == levelPicture || among(images, d)) continue;
    out.push_back(std::string(spriteName(d.sprite)) + " " + std::to_string(d.frame));
  }
  return out;
}

std::vector<std::string> unlistedEffects(TestGame& t, std::span<const SoundId> effects) {
  std::vector<std::string> out;
  for (const std::string& name : effectsPlayed(t)) {
    const auto listed = std::find_if(effects.begin(), effects.end(),
                                     [&](SoundId s) { return soundName(s) == name; });
    if (listed == effects.end()) out.push_back(name);
  }
  return out;
}

void startAtLevel(TestGame& t, double moneyLv) {
  t.storage.text = saveText("moneyLv=" + std::to_string(static_cast<int>(moneyLv)) + "\n");
  t.start();
}

// Levels on both sides of every step of the coins, the tap sounds and the level pictures.
constexpr double kLevels[] = {1, 10, 11, 25, 26, 40, 41, 70, 71, 80, 81, 125, 126, 130};

TEST(HaveReadyTest, ThePlayScreensFirstFrameFindsItsImagesFirst) {
  for (const double level : kLevels) {
    SCOPED_TRACE(level);
    TestGame t;
    startAtLevel(t, level);
    t.step();
    const HaveReady ready = t.game.haveReady();
    ASSERT_LE(ready.firstFrame, ready.images.size());
    EXPECT_EQ(unlisted(t, std::span(ready.images).first(ready.firstFrame), ready.levelPicture),
              std::vector<std::string>{});
    // The level's picture is the one drawn (none past the last level's).
    const bool drawn = std::any_of(t.draws.begin(), t.draws.end(), [&](const Draw& d) {
      return d.kind != Draw::Kind::text && d.sprite == ready.levelPicture;
    });
    EXPECT_TRUE(drawn) << spriteName(ready.levelPicture);
    // They are the same at every level: a front end may start on a new game's.
    const HaveReady opening = haveReady(GameState{});
    EXPECT_TRUE(std::equal(ready.images.begin(), ready.images.begin() + ready.firstFrame,
                           opening.images.begin(), opening.images.begin() + opening.firstFrame));
  }
}

// Every screen draws and plays only what its own list names, and the answer holds it all.
TEST(HaveReadyTest, EveryScreenDrawsAndPlaysOnlyWhatItLists) {
  TestGame t;
  startAtLevel(t, 1);
  t.gs().gold = 1e12;  // every button lit
  const HaveReady ready = t.game.haveReady();
  for (int i = 0; i < 90; ++i) {
    if (i % 3 == 0) {
      t.tap(360, 600);  // coins, badges
    } else {
      t.step();
    }
    EXPECT_EQ(unlisted(t, playNeeds().images, ready.levelPicture), std::vector<std::string>{})
        << "play, step " << i;
    EXPECT_EQ(unlisted(t, ready.images, ready.levelPicture), std::vector<std::string>{});
  }
  EXPECT_EQ(unlistedEffects(t, playNeeds().effects), std::vector<std::string>{});
  for (const Room room : openedScreens()) {
    const ScreenDefinition& screen = kScreens[room];
    openScreen(t, screen.room);
    EXPECT_EQ(unlistedEffects(t, playNeeds().effects), std::vector<std::string>{});
    for (int i = 0; i < 30; ++i) {
      // Taps on the screen's buttons where a player finds them: the middle column.
      if (i % 5 == 0) {
        t.tap(360, 400 + 60 * (i / 5));
      } else {
        t.step();
      }
      EXPECT_EQ(unlisted(t, screen.needs().images), std::vector<std::string>{})
          << "room " << screen.room << ", step " << i;
      EXPECT_EQ(unlisted(t, ready.images), std::vector<std::string>{});
    }
    EXPECT_EQ(unlistedEffects(t, screen.needs().effects), std::vector<std::string>{})
        << "room " << screen.room;
    t.back();
    t.step();
    effectsPlayed(t);
  }
}

// Every effect is made ahead: a sound added without its screen's list still is.
TEST(HaveReadyTest, EveryEffectIsMadeAheadAndNoTrack) {
  const HaveReady ready = haveReady(GameState{});
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto sound = static_cast<SoundId>(i);
    const auto listed = std::count(ready.effects.begin(), ready.effects.end(), sound);
    EXPECT_EQ(listed, isMusic(sound) ? 0 : 1) << soundName(sound);
  }
}

// Only the loaded level's coin is made ahead, and its tap sound first: taps, jackpots and
// lucky taps at any level draw no other coin, and play that sound.
TEST(HaveReadyTest, TheLoadedLevelsCoinAndTapSoundComeFirst) {
  for (const double level : kLevels) {
    SCOPED_TRACE(level);
    TestGame t;
    startAtLevel(t, level);
    const HaveReady ready = t.game.haveReady();
    const auto isCoin = [](SpriteId s) {
      return std::string_view(spriteName(s)).starts_with("spr_money");
    };
    const auto coins = std::count_if(ready.images.begin(), ready.images.end(),
                                     [&](const ReadyImage& i) { return isCoin(i.sprite); });
    EXPECT_EQ(coins, 1);
    t.gs().skillOn = 1;  // jackpots, which scatter coins
    int drawn = 0;
    for (int i = 0; i < 60; ++i) {
      if (i % 3 == 0) {
        t.game.random().rig(i % 2 == 0 ? 300 : 0);  // a jackpot, then a lucky tap
        t.tap(360, 600);
        const std::vector<std::string> played = effectsPlayed(t);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front(), soundName(ready.effects.front()));
      } else {
        t.step();
      }
      for (const Draw& d : t.draws) {
        if (d.kind != Draw::Kind::image || !isCoin(d.sprite)) continue;
        ++drawn;
        EXPECT_TRUE(among(ready.images, d)) << spriteName(d.sprite) << ", step " << i;
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

}  // namespace
}  // namespace orv::test
