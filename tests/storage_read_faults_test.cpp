// Reads of the save that fail (an I/O error, a file briefly unreadable): the game never
// saves a new game over a file it could not read, keeps what it holds when a reload fails,
// and saves again once the fault has passed.

#include <gtest/gtest.h>

#include <string>

#include "state/SaveFile.hpp"
#include "support/Navigate.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

const std::string kProgress = "[save]\ngold=123456789\nmoneyLv=50\n";

GameState read(const std::string& text) {
  GameState gs;
  readSaveText(text, gs);
  return gs;
}

TEST(SaveReadFaults, AStartThatCannotReadTheSaveNeverWritesANewGameOverIt) {
  test::TestGame t;
  t.storage.text = kProgress;
  t.storage.failReads = true;
  t.start();
  EXPECT_EQ(t.world().screenName(), "room_play");  // the game plays on
  t.gs().gold = 10;
  t.step(600);  // five autosaves
  t.back();     // the back key's save, then the question
  t.game.suspend();
  // The fault passes: what the game holds is still a new game, never the player's.
  t.storage.failReads = false;
  t.step(600);
  t.game.suspend();
  EXPECT_EQ(t.storage.writes, 0);
  EXPECT_EQ(*t.storage.text, kProgress);
}

TEST(SaveReadFaults, AFailedReloadKeepsTheProgressAndTheNextGoodSaveWritesIt) {
  test::TestGame t;
  t.storage.text = kProgress;
  t.start();
  ASSERT_EQ(t.gs().gold, 123456789);
  test::openScreen(t, room_upgrade);
  t.storage.failReads = true;
  const int writesBefore = t.storage.writes;
  t.back();  // leaves the upgrade screen: a save, then the play screen's reload
  t.step(3);
  EXPECT_EQ(t.world().screenName(), "room_play");
  EXPECT_GE(t.gs().gold, 123456789);
  EXPECT_EQ(t.gs().moneyLv, 50);
  t.step(240);  // two autosaves while the file cannot be read
  EXPECT_EQ(t.storage.writes, writesBefore);
  EXPECT_EQ(read(*t.storage.text).moneyLv, 50);

  t.storage.failReads = false;  // it passes
  t.step(120);
  EXPECT_GT(t.storage.writes, writesBefore);
  const GameState saved = read(*t.storage.text);
  EXPECT_EQ(saved.moneyLv, 50);
  EXPECT_EQ(saved.gold, t.gs().gold);
}

TEST(SaveReadFaults, AnUnreadableFileLoadsNothingAndIsNotSavedOver) {
  test::MemoryStorage storage;
  storage.text = kProgress;
  storage.failReads = true;
  GameState gs;
  gs.gold = 77;
  gs.moneyLv = 9;
  const LoadReport report = load(gs, storage);
  EXPECT_TRUE(report.unreadable);
  EXPECT_EQ(gs.gold, 77);
  EXPECT_EQ(gs.moneyLv, 9);
  EXPECT_FALSE(save(gs, storage));
  EXPECT_EQ(storage.writes, 0);
  storage.failReads = false;
  EXPECT_TRUE(save(gs, storage));
  EXPECT_EQ(read(*storage.text).gold, 77);
}

}  // namespace
}  // namespace orv
