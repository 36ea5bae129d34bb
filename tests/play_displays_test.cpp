// The play screen's displays and effects as they are drawn: the fever gauge, the bank and
// the level pictures, the coin popups, the badges, and which draws over which.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "play/Badges.hpp"
#include "support/PlayScreenProbe.hpp"

namespace orv {
namespace {

// Every effect fades first 5 steps after it is made.
constexpr int kFirstFadeSteps = 5;

using test::TestGame;
using Draw = RecordingGraphics::Draw;

// Returns the first match, or null when the last drawing holds none. The pointer leads into
// t.draws, so use it before another step changes that list.
const Draw* findImagePart(const TestGame& t, SpriteId sprite) {
  for (const auto& d : t.draws) {
    if (d.kind == Draw::Kind::imagePart && d.sprite == sprite) return &d;
  }
  return nullptr;
}

// The save text has to be in storage before start(), since that is where the game takes its level
// from.
void startAtLevel(TestGame& t, int moneyLv) {
  t.storage.text = test::saveText("moneyLv=" + std::to_string(moneyLv) + "\n");
  t.start();
}

// The width is the image's width times fiver / 300, held between 0 and the full width: 150 gives
// half, 302 no more than 300 does, and -600 gives 0. Even at width 0 the bar is still drawn, so
// the search for it must succeed in every row.
TEST(FiverGauge, BarIsTheFilledShareOfTheImageNeverLeftwardNorWider) {
  const double full = spriteInfo(SpriteId::spr_fiver1).width;
  struct Case {
    double fiver;
    double width;
  };
  const Case cases[] = {
      {-600, 0}, {0, 0}, {150, full / 2}, {300, full}, {302, full},
  };
  TestGame t;
  t.start();
  for (const Case& c : cases) {
    t.gs().fiver = c.fiver;
    t.step();
    const Draw* background = test::findImage(t, SpriteId::spr_fiver0);
    const Draw* bar = findImagePart(t, SpriteId::spr_fiver1);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width, c.width) << "fiver " << c.fiver;
    EXPECT_EQ(bar->frame, 0);
    EXPECT_EQ(bar->x, background->x);
    EXPECT_EQ(bar->y, background->y);
    // The bar lies exactly on its background, so it shows only if it is drawn later.
    EXPECT_LT(test::drawIndex(t, background), test::drawIndex(t, bar));
  }
}

// A tap with the gauge at 300 starts the fever. The check that fiverOn is still 1 after 100 steps
// proves the full bar was seen during the fever and not after it.
TEST(FiverGauge, StaysFullThroughAFever) {
  TestGame t;
  t.start();
  t.gs().fiver = 300;
  t.game.random().rig(300);
  t.tap(360, 600);
  t.step(100);
  ASSERT_EQ(t.gs().fiverOn, 1);
  EXPECT_EQ(findImagePart(t, SpriteId::spr_fiver1)->width, spriteInfo(SpriteId::spr_fiver1).width);
}

TEST(Bank, PictureByLevelAndTheLevelPictureFromLevel81) {
  struct Case {
    int moneyLv;
    SpriteId bank;          // none: the bank is invisible
    SpriteId levelPicture;  // none: no level picture
  };
  // The rows stand at the edges of the level bands. Up to 80 a picture lasts ten levels: 71 gives
  // (71 - 1) / 10 + 1 = 8. From 81 it lasts five: 86 gives (86 - 81) / 5 + 9 = 10. From 101 the
  // rows fit ten again: 121 gives (121 - 101) / 10 + 13 = 15.
  const Case cases[] = {
      {1, SpriteId::spr_bank1, SpriteId::none},    {10, SpriteId::spr_bank1, SpriteId::none},
      {11, SpriteId::spr_bank2, SpriteId::none},   {71, SpriteId::spr_bank8, SpriteId::none},
      {80, SpriteId::spr_bank8, SpriteId::none},   {81, SpriteId::none, SpriteId::spr_bank9},
      {85, SpriteId::none, SpriteId::spr_bank9},   {86, SpriteId::none, SpriteId::spr_bank10},
      {100, SpriteId::none, SpriteId::spr_bank12}, {101, SpriteId::none, SpriteId::spr_bank13},
      {121, SpriteId::none, SpriteId::spr_bank15}, {130, SpriteId::none, SpriteId::spr_bank15},
  };
  for (const Case& c : cases) {
    TestGame t;
    startAtLevel(t, c.moneyLv);
    t.step();
    std::vector<const Draw*> banks;
    for (const auto& d : t.draws) {
      // The range test relies on spr_bank1 to spr_bank15 standing together and in order in
      // SpriteId.
      if (d.kind == Draw::Kind::image && d.sprite >= SpriteId::spr_bank1 &&
          d.sprite <= SpriteId::spr_bank15) {
        banks.push_back(&d);
      }
    }
    // Each row names one picture and leaves the other as none, so the sum is 1. A bank still drawn
    // behind a level picture would make it 2 and fail.
    const std::size_t expected = (c.bank != SpriteId::none) + (c.levelPicture != SpriteId::none);
    ASSERT_EQ(banks.size(), expected) << "level " << c.moneyLv;
    const Draw& shown = *banks[0];
    if (c.bank != SpriteId::none) {
      EXPECT_EQ(shown.sprite, c.bank) << "level " << c.moneyLv;
      EXPECT_EQ(shown.x, 360);
      EXPECT_EQ(shown.y, 600);
      EXPECT_EQ(shown.alpha, 1);
    } else {
      EXPECT_EQ(shown.sprite, c.levelPicture) << "level " << c.moneyLv;
      EXPECT_EQ(shown.x, 0);
      EXPECT_EQ(shown.y, 0);
      EXPECT_EQ(shown.frame, 0);
      EXPECT_EQ(shown.alpha, 1);
    }
  }
}

TEST(Bank, LevelPictureStandsInFrontOfTheBackgroundAndBehindTheInterface) {
  TestGame t;
  startAtLevel(t, 81);
  t.game.random().rig(300);
  t.tap(360, 600);  // a popup rises
  const int background = test::drawIndex(t, test::findImage(t, SpriteId::spr_bgPlay));
  const int picture = test::drawIndex(t, test::findImage(t, SpriteId::spr_bank9));
  // A negative background index would pass the order check below, so both draws must be found
  // first.
  ASSERT_GE(background, 0);
  ASSERT_GE(picture, 0);
  EXPECT_LT(background, picture);
  const Draw* purseLine = nullptr;
  // The amount follows the label in the same text, so only the beginning is compared.
  for (const auto& d : t.draws) {
    if (d.kind == Draw::Kind::text && d.text.starts_with("소지금:")) purseLine = &d;
  }
  const int inFront[] = {
      test::drawIndex(t, test::findImage(t, SpriteId::spr_fiver0)),
      test::drawIndex(t, test::findImage(t, SpriteId::spr_money12)),
      test::drawIndex(t, purseLine),
      test::drawIndex(t, test::findText(t, "대박수금:31초전")),
  };
  for (int index : inFront) {
    ASSERT_GE(index, 0);
    EXPECT_LT(picture, index);
  }
}

TEST(MoneyPopup, SoundImageAndTextHeightFollowTheLevel) {
  struct Case {
    int moneyLv;
    const char* sound;
    SpriteId image;
    double lift;  // layout pixels from the popup up to its amount
  };
  // From level 41 the image changes every five levels: 70 gives (70 - 41) / 5 + 4 = 9 and 126
  // gives 17 + 4 = 21. The lift changes with the sound, except that both coin sounds share 30.
  const Case cases[] = {
      {10, "sou_coin", SpriteId::spr_money1, 30},    {11, "sou_coin", SpriteId::spr_money2, 30},
      {25, "sou_coin", SpriteId::spr_money2, 30},    {26, "sou_coin2", SpriteId::spr_money3, 30},
      {40, "sou_coin2", SpriteId::spr_money3, 30},   {41, "sou_bill", SpriteId::spr_money4, 35},
      {70, "sou_bill", SpriteId::spr_money9, 35},    {71, "sou_bills", SpriteId::spr_money10, 50},
      {126, "sou_bills", SpriteId::spr_money21, 50}, {130, "sou_bills", SpriteId::spr_money21, 50},
  };
  for (const Case& c : cases) {
    TestGame t;
    startAtLevel(t, c.moneyLv);
    t.step();  // the main music starts
    // Empties the record, so that the music's start is not counted among the tap's sounds and the
    // size check below can demand exactly one.
    t.soundsPlayed();
    t.game.random().rig(300);
    t.tap(360, 600);
    const auto played = t.soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string(c.sound)), 1)
        << "level " << c.moneyLv;
    EXPECT_EQ(played.size(), 1u) << "level " << c.moneyLv;

    const Draw* image = test::findImage(t, c.image);
    ASSERT_NE(image, nullptr) << "level " << c.moneyLv;
    EXPECT_EQ(image->x, 360);
    EXPECT_EQ(image->y, 610);  // rising 10 px a step from (360, 620)
    // The amount is the per-tap amount in plain digits, in slot 2, centred above.
    const std::string digits = std::to_string(static_cast<long long>(t.gs().money));
    const Draw* amount = test::findText(t, digits);
    ASSERT_NE(amount, nullptr) << "level " << c.moneyLv;
    EXPECT_EQ(amount->slot, 2);
    EXPECT_EQ(amount->align, TextAlign::center);
    EXPECT_EQ(amount->x, 360);
    EXPECT_EQ(amount->y, 610 - c.lift) << "level " << c.moneyLv;
  }
}

TEST(MoneyPopup, OnlyTheImageFadesAndWithEffectsOffItIsSilent) {
  TestGame t;
  t.start();
  t.gs().sound = 0;
  t.step();  // the main music starts
  t.soundsPlayed();
  t.game.random().rig(300);
  t.tap(360, 600);
  // The tap's own step counts as age 0: the popup has already risen once by then, from 620 to 610.
  const StepCount born = t.world().now();
  EXPECT_TRUE(t.soundsPlayed().empty());
  // Fades at 5, 8, 11, 14 steps after creation take 0.2 each; the fifth, at 17, removes it.
  const double alphaAfter[] = {1,   1,   1,   1,   1,   0.8, 0.8, 0.8, 0.6,
                               0.6, 0.6, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2};
  for (int age = 0; age < 17; ++age) {
    // Runs only the steps still missing to reach this age: none at age 0, then one each time
    // round. The loop ends at age 16, and the single step after it reaches 17, where image and
    // amount must go together.
    t.step(static_cast<int>(born + age - t.world().now()));
    const Draw* image = test::findImage(t, SpriteId::spr_money1);
    ASSERT_NE(image, nullptr) << "age " << age;
    // Taking 0.2 away repeatedly is not exact in doubles, hence the tolerance.
    EXPECT_NEAR(image->alpha, alphaAfter[age], 1e-9) << "age " << age;
    EXPECT_EQ(image->y, 620 - 10 * (age + 1));
    ASSERT_NE(test::findText(t, "1"), nullptr) << "age " << age;  // never fades
  }
  t.step();
  EXPECT_EQ(test::findImage(t, SpriteId::spr_money1), nullptr);
  EXPECT_EQ(test::findText(t, "1"), nullptr);
}

TEST(Badges, RiseAndGoOnTheirOwnSchedules) {
  struct Case {
    std::string_view kind;
    SpriteId image;
    double rise;  // layout pixels per step
    int goneAfter;
  };
  // goneAfter is the step at which the badge is removed, so it is looked at one step earlier and
  // again on that step. The auto badge has then risen 3 * 19 = 57 and the fever badge 0.4 * 149 =
  // 59.6.
  const Case cases[] = {
      {AutoBadge::kKind, SpriteId::spr_autoBadge, 3, 20},
      {LuckyBadge::kKind, SpriteId::spr_luckyBadge, 3, 23},
      {BigHitBadge::kKind, SpriteId::spr_bigHitBadge, 1, 23},
      {FiverBadge::kKind, SpriteId::spr_fiverBadge, 0.4, 150},  // fiverTime 5
  };
  for (const Case& c : cases) {
    TestGame t;
    t.start();
    t.step();
    // The screen writes texts of its own, so the badge is shown to add none by comparing counts,
    // not by expecting zero.
    const std::size_t textsBefore = t.texts().size();
    World& w = t.world();
    // This points at an entity the world owns. It is read only while the badge still exists; after
    // the last step only the count by kind is used.
    const Entity* badge = nullptr;
    if (c.kind == AutoBadge::kKind) badge = &w.spawn<AutoBadge>(160, 480, t.gs());
    if (c.kind == LuckyBadge::kKind) badge = &w.spawn<LuckyBadge>(160, 480, t.gs());
    if (c.kind == BigHitBadge::kKind) badge = &w.spawn<BigHitBadge>(220, 480, t.gs());
    if (c.kind == FiverBadge::kKind) badge = &w.spawn<FiverBadge>(160, 480, t.gs());
    const double startY = badge->y;
    t.step(c.goneAfter - 1);
    ASSERT_EQ(t.count(c.kind), 1) << c.kind;
    EXPECT_NEAR(badge->y, startY - c.rise * (c.goneAfter - 1), 1e-9) << c.kind;
    EXPECT_GT(badge->alpha, 0) << c.kind;
    EXPECT_NE(test::findImage(t, c.image), nullptr) << c.kind;
    EXPECT_EQ(t.texts().size(), textsBefore) << c.kind << " writes no text";
    t.step();
    EXPECT_EQ(t.count(c.kind), 0) << c.kind;
  }
}

// An edited file can hold a fever length of 0 or below, so that a fade would take nothing
// or add opacity: the badge then goes at its first fade instead of staying for ever.
TEST(Badges, AFeverBadgeWhoseFallIsNotPositiveGoesAtItsFirstFade) {
  for (double fiverTime : {0.0, -0.0, -0.2, -5.0, -1e300}) {
    TestGame t;
    t.start();
    t.step();
    t.gs().fiverTime = fiverTime;
    t.world().spawn<FiverBadge>(160, 480, t.gs());
    for (int age = 1; age <= kFirstFadeSteps; ++age) {
      t.step();
      const Draw* image = test::findImage(t, SpriteId::spr_fiverBadge);
      if (age < kFirstFadeSteps) {
        ASSERT_NE(image, nullptr) << fiverTime << " age " << age;
        EXPECT_EQ(image->alpha, 1) << fiverTime;
      } else {
        EXPECT_EQ(image, nullptr) << fiverTime;
      }
    }
    EXPECT_EQ(t.count(FiverBadge::kKind), 0) << fiverTime;
  }
}

// A jackpot scatters its coins over the badge's place: the badge stays in front of them.
TEST(Badges, StandInFrontOfTheCoins) {
  TestGame t;
  t.start();
  // With skillOn at 1 and no lucky draw, this one tap sets off the jackpot and brings up both the
  // badge and the coins.
  t.gs().skillOn = 1;
  t.game.random().rig(300);  // not lucky
  t.tap(360, 600);
  const int badge = test::drawIndex(t, test::findImage(t, SpriteId::spr_bigHitBadge));
  ASSERT_GE(badge, 0);
  int coins = 0;
  for (const Draw& d : t.draws) {
    if (d.kind == Draw::Kind::image && d.sprite == SpriteId::spr_money1) {
      ++coins;
      EXPECT_LT(test::drawIndex(t, &d), badge);
    }
  }
  // The count also keeps the loop above from passing without having compared a single coin.
  EXPECT_EQ(coins, 6);  // the tap's own and the jackpot's five
}

}  // namespace
}  // namespace orv
