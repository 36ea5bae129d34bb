// Moving between screens: the four navigation buttons and their lit images, the exit
// button with its question and its music handling, and the quit button.

#include <gtest/gtest.h>

#include <cmath>

#include "support/Navigate.hpp"

namespace orv {
namespace {

using namespace navlayout;
using test::TestGame;

constexpr double kNoMoney = 0;

// The image each button drew in the last step, left to right.
struct RowImages {
  SpriteId upgrade, auction, lotto, other;
};
RowImages rowImages(const TestGame& t) {
  return {test::drawnImageAt(t, navX(0), kNavRowY), test::drawnImageAt(t, navX(1), kNavRowY),
          test::drawnImageAt(t, navX(2), kNavRowY), test::drawnImageAt(t, navX(3), kNavRowY)};
}

// How many times sou_menu played since the last look at the sounds.
int menuSounds(TestGame& t) {
  const auto played = test::effectsPlayed(t);
  return static_cast<int>(std::count(played.begin(), played.end(), "sou_menu"));
}

constexpr SpriteId k20 = SpriteId::spr_button20;
constexpr SpriteId k21 = SpriteId::spr_button21;
constexpr SpriteId k22 = SpriteId::spr_button22;

// Every rule compares with >=, reads the prices alone (not the caps) and is chosen again on
// every step. The state is changed in place, one case after the other, in one game.
TEST(NavigationImages, FollowTheirRulesOnEveryStep) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
    SpriteId upgrade, auction, lotto;
  };
  const Case cases[] = {
      {"nothing affordable", [](GameState& gs) { gs.gold = kNoMoney; }, k20, k20, k20},
      {"the collection price exactly", [](GameState& gs) { gs.gold = gs.moneyPrice; }, k22, k20,
       k20},
      {"the collection price whatever the others",
       [](GameState& gs) {
         gs.gold = 500;
         gs.moneyPrice = 500;
         gs.autoPrice = gs.fiverPrice = gs.bounsPrice = gs.luckyPrice = 1e9;
       },
       k22, k20, k20},
      {"only the fever price",
       [](GameState& gs) {
         gs.moneyPrice = gs.autoPrice = gs.bounsPrice = gs.luckyPrice = 1e9;
         gs.fiverPrice = 13750.000000000002;
         gs.gold = gs.fiverPrice;
       },
       k21, k21, k20},
      {"short of the fever price by its fraction",
       [](GameState& gs) { gs.gold = std::nextafter(gs.fiverPrice, 0.0); }, k20, k21, k20},
      {"an upgrade at its cap, its price covered",
       [](GameState& gs) {
         gs.autoLv = 100;
         gs.autoPrice = 15750000000;
         gs.moneyPrice = gs.fiverPrice = 1e12;
         gs.gold = 15750000000;
       },
       k21, k21, k20},
      {"all properties owned",
       [](GameState& gs) {
         for (int k = 1; k <= kProperties; ++k) productionOwned(gs, k) = 1;
         gs.gold = 1e15;
       },
       k22, k20, k20},
      {"one for sale, one won short",
       [](GameState& gs) {
         productionOwned(gs, 10) = 0;
         gs.gold = std::nextafter(productionPriceOf(gs, 10), 0.0);
         gs.moneyPrice = gs.autoPrice = gs.fiverPrice = gs.bounsPrice = gs.luckyPrice = 1e18;
       },
       k20, k20, k20},
      {"one for sale, covered exactly", [](GameState& gs) { gs.gold = productionPriceOf(gs, 10); },
       k20, k21, k20},
      {"all tickets closed, a fortune",
       [](GameState& gs) {
         for (int k = 1; k <= kTickets; ++k) lottoOpen(gs, k) = 0;
         gs.gold = 1e17;
       },
       k20, k21, k20},
      {"ticket 3 open, its first-tier price exactly",
       [](GameState& gs) {
         lottoOpen(gs, 3) = 1;
         gs.gold = 100000;
       },
       k20, k20, k21},
      {"ticket 3 open, one won short",
       [](GameState& gs) { gs.gold = std::nextafter(100000.0, 0.0); }, k20, k20, k20},
      {"ticket 1 open at the second tier, first-tier price covered",
       [](GameState& gs) {
         lottoOpen(gs, 3) = 0;
         lottoOpen(gs, 1) = 1;
         gs.lottoLv = 2;
         gs.gold = 1000;
       },
       k20, k20, k21},
  };
  TestGame t;
  t.start();
  t.step();
  for (const Case& c : cases) {
    c.set(t.gs());
    t.step();  // the image chosen at this draw shows at the next
    t.step();
    const RowImages drawn = rowImages(t);
    EXPECT_EQ(drawn.upgrade, c.upgrade) << c.what;
    EXPECT_EQ(drawn.auction, c.auction) << c.what;
    EXPECT_EQ(drawn.lotto, c.lotto) << c.what;
    EXPECT_EQ(drawn.other, k20) << c.what;
    ASSERT_LT(t.world().now(), 120) << "no autosave may recompute the prices set by hand";
  }
}

TEST(NavigationButtons, LeadToTheirScreensWithTheMenuSoundAndNoSave) {
  for (double sound : {1.0, 0.0}) {
    for (const Room target : test::openedScreens()) {
      TestGame t;
      t.start();
      t.gs().sound = sound;
      t.step();
      const int writes = t.storage.writes;
      test::effectsPlayed(t);
      test::openScreen(t, target);
      EXPECT_EQ(t.world().screen(), target);
      EXPECT_EQ(menuSounds(t), sound == 1 ? 1 : 0);
      EXPECT_EQ(t.storage.writes, writes);
    }
  }
}

TEST(NavigationButtons, LabelsOnEveryButton) {
  TestGame t;
  t.start();
  t.step();
  EXPECT_TRUE(test::drewText(t, "업 글", navX(0), kNavRowY));
  EXPECT_TRUE(test::drewText(t, "경 매", navX(1), kNavRowY));
  EXPECT_TRUE(test::drewText(t, "복 권", navX(2), kNavRowY));
  EXPECT_TRUE(test::drewText(t, "기 타", navX(3), kNavRowY));
  EXPECT_TRUE(test::drewText(t, "나가기", kExitX, kExitY));
  EXPECT_TRUE(test::drewText(t, "나가기", kQuitX, kQuitY));
  for (const Room room : test::openedScreens()) {
    TestGame g;
    g.start();
    test::openScreen(g, room);
    EXPECT_TRUE(test::drewText(g, "뒤 로", kExitX, kExitY)) << room;
    EXPECT_EQ(g.count("quitButton"), 0) << room;
  }
}

// Leaving a screen by the exit button: the market and the lottery stop all sound and
// resume the main track when music is on; the others touch no music. The menu sound comes
// after the stop, and the file is written before the play screen reads it back.
TEST(ExitButton, LeavesEveryScreenWithItsMusicHandling) {
  using Op = RecordingAudio::Op;
  struct Case {
    Room from;
    double bgm;
    std::vector<Op::Kind> ops;  // music and stop operations, then the menu sound
  };
  const Case cases[] = {
      {room_auction, 1, {Op::stopAll, Op::resume, Op::play}},
      {room_auction, 0, {Op::stopAll, Op::play}},
      {room_lotto, 1, {Op::stopAll, Op::resume, Op::play}},
      {room_lotto, 0, {Op::stopAll, Op::play}},
      {room_upgrade, 1, {Op::play}},
      {room_other, 1, {Op::play}},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.start();
    t.gs().bgm = c.bgm;
    test::openScreen(t, c.from);
    t.step();
    t.gs().gold = 4242;  // changed since the last save
    t.sounds.takeOps();
    const int writes = t.storage.writes;

    test::tapExit(t);

    EXPECT_EQ(t.world().screen(), room_play) << c.from;
    std::vector<Op::Kind> kinds;
    for (const Op& op : t.sounds.takeOps()) {
      if (op.kind == Op::play && op.sound != SoundId::sou_menu) continue;  // none expected
      kinds.push_back(op.kind);
      if (op.kind == Op::resume) {
        EXPECT_EQ(op.sound, SoundId::sou_bgm1);
      }
    }
    EXPECT_EQ(kinds, c.ops) << c.from << " bgm " << c.bgm;
    EXPECT_EQ(t.storage.writes, writes + 1) << c.from;
    EXPECT_EQ(test::savedState(t).gold, 4242) << c.from;
    EXPECT_EQ(t.gs().gold, 4242) << "the play screen read back what was just saved";

    // The main track plays again on the play screen when music is on, the market's and
    // the lottery's own are silent.
    t.step();
    EXPECT_EQ(t.sounds.isPlaying(SoundId::sou_bgm1), c.bgm == 1) << c.from;
    EXPECT_FALSE(t.sounds.isPlaying(SoundId::sou_bgm3));
    EXPECT_FALSE(t.sounds.isPlaying(SoundId::sou_bgm2));
  }
}

// On the play screen the exit button asks; the menu sound and the save come whatever the
// answer, and a yes ends the game 30 steps later.
TEST(ExitButton, OnThePlayScreenAsksAndEndsThirtyStepsAfterAYes) {
  for (bool yes : {false, true}) {
    TestGame t;
    t.start();
    t.step();
    const int writes = t.storage.writes;
    test::effectsPlayed(t);
    t.question.queueAnswer(yes);
    test::tapExit(t);
    const auto asked = t.question.takeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "떠나시겠습니까?");
    // (The same touch also collects on the play screen, with its coin sound.)
    EXPECT_EQ(menuSounds(t), 1);
    EXPECT_EQ(t.storage.writes, writes + 1);
    EXPECT_EQ(t.world().screen(), room_play);

    t.step(29);
    EXPECT_FALSE(t.game.ended()) << yes;
    t.step();
    EXPECT_EQ(t.game.ended(), yes);
    EXPECT_EQ(t.system.quitAsked(), yes);
  }
}

TEST(QuitButton, EndsAtOnceWithoutQuestionSoundOrSave) {
  TestGame t;
  t.start();
  t.step();
  t.gs().gold = 999;  // lost: the quit saves nothing
  const int writes = t.storage.writes;
  test::effectsPlayed(t);
  test::tapQuit(t);
  EXPECT_TRUE(t.game.ended());
  EXPECT_TRUE(t.question.takeAsked().empty());
  EXPECT_EQ(menuSounds(t), 0);
  EXPECT_EQ(t.storage.writes, writes);
  EXPECT_EQ(test::savedState(t).gold, 0);
}

// Everything a screen shows at its start (the full-screen pictures aside) stands inside the
// screen, out of the banner strip, and on nothing else, so every button can be tapped.
TEST(Layout, ImagesStayOnScreenAndApart) {
  struct Box {
    std::string name;
    double left, top, right, bottom;
  };
  for (const Room room : test::shownScreens()) {
    TestGame t;
    t.start();
    if (room != room_play) test::openScreen(t, room);
    t.step();
    std::vector<Box> boxes;
    for (const auto& d : t.draws) {
      if (d.kind != RecordingGraphics::Draw::Kind::image || d.alpha == 0) continue;
      const SpriteInfo& info = spriteInfo(d.sprite);
      if (info.width == kLayoutWidth && info.height == kLayoutHeight) continue;
      const double left = d.mirrored ? d.x - (info.width - info.originX) : d.x - info.originX;
      const double top = d.y - info.originY;
      boxes.push_back({std::string(info.name), left, top, left + info.width, top + info.height});
    }
    ASSERT_GE(boxes.size(), 2u) << room;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      EXPECT_GE(a.left, 0) << a.name << " on " << room;
      EXPECT_LE(a.right, kLayoutWidth) << a.name << " on " << room;
      EXPECT_GE(a.top, 0) << a.name << " on " << room;
      EXPECT_LE(a.bottom, kBannerStripTop) << a.name << " on " << room;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j];
        const bool apart =
            a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
        EXPECT_TRUE(apart) << a.name << " and " << b.name << " on " << room;
      }
    }
  }
}

}  // namespace
}  // namespace orv
