// A save file handed to the game from outside (an import, a backup brought back): taken only
// when the load reads it whole and every value is one that play can reach.

#include <gtest/gtest.h>

#include <string>

#include "state/GameState.hpp"
#include "state/SaveCheck.hpp"
#include "state/SaveFile.hpp"

namespace orv {
namespace {

TEST(SaveCheck, TakesWhatTheGameWritesAndRefusesWhatNoPlayReaches) {
  GameState played;
  played.gold = 123456789;
  played.moneyLv = 130;
  played.autoLv = 100;
  played.autoInterval = 0.2;
  played.production3 = 1;
  EXPECT_EQ(checkSaveText(writeSaveText(GameState{}, "")), SaveRefusal::none);
  EXPECT_EQ(checkSaveText(writeSaveText(played, "; kept\n[other]\nx=1\n")), SaveRefusal::none);

  struct Case {
    const char* text;
    SaveRefusal why;
  };
  const Case cases[] = {
      {"", SaveRefusal::notASave},
      {"\x89PNG not a save at all", SaveRefusal::notASave},
      {"[save]\ngold=nan\n", SaveRefusal::damaged},
      {"[save]\ngold=1e309\n", SaveRefusal::damaged},
      {"[save]\ngold=-inf\nmoneyLv=2\n", SaveRefusal::damaged},
      {"[save]\ngold=0x1F\nmoneyLv=2\n", SaveRefusal::damaged},
      {"[save]\ngold=5\ngold=6\n", SaveRefusal::damaged},
      {"[save]\ngold=-1000000\n", SaveRefusal::negative},
      {"[save]\nmoneyLv=-5\n", SaveRefusal::negative},
      {"[save]\nbouns=-10\n", SaveRefusal::negative},
      {"[save]\nproductionPrice4=-1\n", SaveRefusal::negative},
      {"[save]\nproductionPrice4=0\n", SaveRefusal::negative},
      {"[save]\nmoneyLv=131\n", SaveRefusal::levelOutsideTables},
      {"[save]\nautoLv=101\n", SaveRefusal::levelOutsideTables},
      {"[save]\nluckyLv=0\n", SaveRefusal::levelOutsideTables},
      {"[save]\nfiverLv=2.5\n", SaveRefusal::levelOutsideTables},
      {"[save]\nauto=0\n", SaveRefusal::intervalNotPositive},
      {"[save]\nauto=-3\n", SaveRefusal::negative},
      {"[save]\nfiverTime=0\n", SaveRefusal::intervalNotPositive},
      {"[save]\nproduction2=0.5\n", SaveRefusal::notOwnedOrNot},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkSaveText(c.text), c.why) << c.text;
  }
}

TEST(SaveCheck, WritesTheSavedPurseAsTheGameWritesAmounts) {
  EXPECT_EQ(savedPurseText("[save]\ngold=11200000\n"), "1120만0원");
  EXPECT_EQ(savedPurseText("[save]\ngold=123456789\n"), "1억2345만원");
  EXPECT_EQ(savedPurseText("[save]\ngold=42\n"), "42원");
  EXPECT_EQ(savedPurseText("nothing"), "");
}

}  // namespace
}  // namespace orv
