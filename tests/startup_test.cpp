// Start-up: the saved game comes in, the file is made complete at once, the run-only
// values start afresh, the jackpot multiplier follows its level, and the play screen
// opens with the unit words in place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "state/Rooms.hpp"
#include "state/SaveFile.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

using test::TestGame;

// The value `key` holds in a save text.
double savedValue(const std::string& text, std::string_view key) {
  // Goes through the game's own reader instead of searching the text, so the result is the number
  // a real start would load.
  GameState gs;
  readSaveText(text, gs);
  for (const SaveKey& k : saveKeys()) {
    if (k.key == key) return gs.*k.member;
  }
  // Marks the test as failed but does not stop it, so a return value is still needed.
  ADD_FAILURE() << "no key " << key;
  return 0;
}

TEST(Startup, FirstStartWritesOneCompleteFileAndOpensANewGame) {
  TestGame t;
  t.start();
  EXPECT_EQ(t.storage.writes, 1);  // bouns 5 and bounsLv 1 agree: no second save
  ASSERT_TRUE(t.storage.text.has_value());
  GameState fromFile;
  EXPECT_EQ(readSaveText(*t.storage.text, fromFile).keysRead, kSaveKeyCount);
  EXPECT_EQ(*t.storage.text, writeSaveText(GameState{}, ""));

  const GameState& gs = t.gs();
  const std::pair<const char*, double> firstStart[] = {
      {"gold", 0},         {"money", 1},        {"moneyPrice", 100}, {"autoPrice", 100},
      {"fiverPrice", 100}, {"bounsPrice", 100}, {"luckyPrice", 100}, {"autoInterval", 10.1},
      {"fiverTime", 5},    {"lucky", 1},        {"bouns", 5},        {"fiver", 0},
      {"fiverFull", 300},  {"fiverOn", 0},      {"production", 1},   {"productionPrice", 1000},
      {"lottoLv", 1},      {"noGold", 0},       {"sound", 1},        {"bgm", 1},
  };
  for (const auto& [name, value] : firstStart)
    EXPECT_EQ(gs.*fieldByName(name).value(), value) << name;
  EXPECT_EQ(gs.Bignum[0], "");
  EXPECT_EQ(gs.Bignum[1], "만");
  EXPECT_EQ(gs.Bignum[4], "경");
  EXPECT_EQ(gs.Bignum[9], "간");
  EXPECT_EQ(gs.Bignum[10], "정");
  EXPECT_EQ(gs.Bignum[17], "무량대수");

  EXPECT_EQ(t.world().screen(), room_play);
  EXPECT_EQ(t.count("startup"), 0);
  EXPECT_EQ(t.count("mainController"), 1);
  t.step();
  const std::vector<std::string> texts = t.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "소지금:0원"), texts.end());
}

TEST(Startup, RepairsTheJackpotMultiplierAndSavesItBeforeThePlayScreen) {
  struct Case {
    double bounsLv, bouns, repaired;
    int writes;
  };
  // The repaired value is bounsLv + 4, so level 3 gives 7 and level 10 gives 14. A wrong value is
  // corrected whether too high (9) or too low (7 at level 10), and costs a second write; a
  // matching one needs just the first.
  const Case cases[] = {
      {1, 5, 5, 1}, {3, 9, 7, 2}, {10, 7, 14, 2}, {100, 104, 104, 1}, {2, 5, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("bounsLv " + std::to_string(c.bounsLv) + ", bouns " + std::to_string(c.bouns));
    TestGame t;
    t.storage.text = "[save]\nbounsLv=" + std::to_string(c.bounsLv) +
                     "\nbouns=" + std::to_string(c.bouns) + "\n";
    t.start();  // no step yet: the play screen has not run
    EXPECT_EQ(t.gs().bouns, c.repaired);
    EXPECT_EQ(t.storage.writes, c.writes);
    EXPECT_EQ(savedValue(*t.storage.text, "bouns"), c.repaired);
  }
}

TEST(Startup, TheLotteryTierFollowsTheCollectionLevelAtEveryStart) {
  // The tier changes between levels 99 and 100, so both sides of that edge are tried along with
  // the ends 1 and 130.
  for (const auto& [moneyLv, tier] :
       {std::pair{1.0, 1.0}, {99.0, 1.0}, {100.0, 2.0}, {130.0, 2.0}}) {
    TestGame t;
    t.storage.text = "[save]\nmoneyLv=" + std::to_string(moneyLv) + "\n";
    t.start();
    EXPECT_EQ(t.gs().lottoLv, tier) << "moneyLv " << moneyLv;
  }
  // A tier bought during a run lasts until the program ends; the next start derives it anew.
  TestGame first;
  // Level 50 is below 100, so a start derives tier 1 and the 2 set below can come only from this
  // run.
  first.storage.text = "[save]\nmoneyLv=50\n";
  first.start();
  first.gs().lottoLv = 2;
  first.step(130);  // an autosave
  // Saving must not derive the tier again while the game runs.
  EXPECT_EQ(first.gs().lottoLv, 2);
  TestGame next;
  next.storage.text = first.storage.text;
  next.start();
  EXPECT_EQ(next.gs().lottoLv, 1);
}

TEST(Startup, EveryStartBeginsTheRunOnlyValuesAfreshAndComputesThePrices) {
  TestGame first;
  // The production price has 17 significant digits, so it comes back equal only if the file keeps
  // full double precision.
  first.storage.text =
      "[save]\nmoneyLv=5\nautoLv=10\nfiverLv=11\nbounsLv=1\nluckyLv=101\n"
      "productionPrice1=1331.0000000000005\n";
  first.start();
  GameState& played = first.gs();
  // Each value differs from its starting one, so a start that carried any of them over would fail
  // below.
  played.sound = played.bgm = 0;
  played.fiver = 250;
  played.fiverOn = 1;
  played.skillOn = 1;
  played.production = 7;
  played.productionPrice = 5;
  played.noGold = 1;
  first.step(121);  // saved once more, with all of that in memory

  TestGame next;
  next.storage.text = first.storage.text;
  next.start();
  const GameState& gs = next.gs();
  EXPECT_EQ(gs.sound, 1);
  EXPECT_EQ(gs.bgm, 1);
  EXPECT_EQ(gs.fiver, 0);
  EXPECT_EQ(gs.fiverOn, 0);
  EXPECT_EQ(gs.skillOn, 0);
  EXPECT_EQ(gs.production, 1);
  // Comes from productionPrice1 in the file, which the 5 put into productionPrice above did not
  // touch.
  EXPECT_EQ(gs.productionPrice, 1331.0000000000005);
  EXPECT_EQ(gs.noGold, 0);
  EXPECT_EQ(gs.money, 15);
  EXPECT_EQ(gs.moneyPrice, 15 * 300);
  EXPECT_EQ(gs.autoPrice, 9000);
  // The comparison is exact, trailing digits included: doing the same multiplications in another
  // order could round differently and fail.
  EXPECT_EQ(gs.fiverPrice, 13750.000000000002);
  EXPECT_EQ(gs.luckyPrice, 200000000000);
}

TEST(Startup, LevelsOutsideTheTablesKeepTheNewGamePrices) {
  TestGame t;
  // Each level misses the tables in its own way: zero, past the end, between two rows, negative,
  // and far too large for an integer.
  t.storage.text = "[save]\nmoneyLv=0\nautoLv=131\nfiverLv=10.5\nbounsLv=-3\nluckyLv=1e300\n";
  t.start();
  t.step(5);
  const GameState& gs = t.gs();
  EXPECT_EQ(gs.money, 1);
  EXPECT_EQ(gs.moneyPrice, 100);
  for (double price : {gs.autoPrice, gs.fiverPrice, gs.bounsPrice, gs.luckyPrice}) {
    EXPECT_EQ(price, 100);
  }
  EXPECT_EQ(gs.moneyLv, 0);  // kept as read: only the jackpot multiplier is repaired
  // The repair applies to unpriced levels too: -3 + 4 = 1.
  EXPECT_EQ(gs.bouns, 1);
}

TEST(Startup, ADamagedFileIsCopiedBeforeTheFirstSaveReplacesIt) {
  TestGame t;
  // Good lines stand on both sides of a number beyond the range of a double, and the last line is
  // unreadable bytes.
  const std::string damaged = "[save]\ngold=77\nmoneyLv=1e999\nfiverTime=5.2\n\x01\x02\n";
  t.storage.text = damaged;
  t.start();
  ASSERT_EQ(t.storage.damagedCopies.size(), 1u);
  // The copy holds the original bytes, not a cleaned-up rewrite.
  EXPECT_EQ(t.storage.damagedCopies[0], damaged);
  EXPECT_EQ(t.gs().gold, 77);
  // The bad value falls back to the new-game level, while its good neighbours are kept.
  EXPECT_EQ(t.gs().moneyLv, 1);
  EXPECT_EQ(t.gs().fiverTime, 5.2);
  GameState back;
  // By now start-up has replaced the file with one that reads whole.
  EXPECT_FALSE(readSaveText(*t.storage.text, back).damaged);
  t.step(300);
  EXPECT_EQ(t.storage.damagedCopies.size(), 1u);  // the file is whole from then on
}

TEST(Startup, AStorageThatCannotWriteStillStartsTheGame) {
  TestGame t;
  t.storage.text = "[save]\ngold=123\n";
  // Set before start(), so even the first save fails.
  t.storage.failWrites = true;
  t.start();
  EXPECT_EQ(t.world().screen(), room_play);
  EXPECT_EQ(t.gs().gold, 123);
  // Long enough for several autosaves to be tried and fail.
  t.step(400);
  t.tap(360, 600);
  // The tap adds at least 1 to the 123 loaded; automatic collection may have added more, so no
  // exact sum is expected.
  EXPECT_GE(t.gs().gold, 124);
  // A failed write leaves the old text as it was.
  EXPECT_EQ(*t.storage.text, "[save]\ngold=123\n");
}

}  // namespace
}  // namespace orv
