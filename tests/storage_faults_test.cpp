// Saves that fail: at every byte of the file, in a folder the game may not write, and for a
// long stretch of play. The old file always survives whole, the game keeps running, and the
// next save that works writes a complete file.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <set>
#include <string>

#include "platform/common/RecordingPlatform.hpp"
#include "platform/native/FileStorage.hpp"
#include "shell/Game.hpp"
#include "state/SaveFile.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

using test::TempFolder;
const std::string kIni(kSaveFileName);

using test::inChild;

void limitFileSize(rlim_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes < limit.rlim_max ? bytes : limit.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The save text of a game well under way.
std::string saveTextOf(double gold) {
  GameState gs;
  gs.gold = gold;
  gs.moneyLv = 57;
  gs.autoInterval = 10.1 - 0.1 * 20;
  gs.productionPrice3 = 25000 * 1.1 * 1.1 * 1.1;
  return writeSaveText(gs, "");
}

TEST(StorageFaults, AWriteThatFailsAtAnyByteKeepsTheOldFileWhole) {
  TempFolder folder;
  const std::string old = saveTextOf(1000);
  const std::string next = saveTextOf(987654321.5);
  TempFolder::write(folder.file(kIni), old);
  // Every offset of the new text, in one child: the file size limit stands for a disk
  // that fills up at exactly that byte.
  const int code = inChild(folder.path(), [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    FileStorage storage(folder.path());
    for (std::size_t offset = 0; offset < next.size(); ++offset) {
      limitFileSize(offset);
      if (storage.write(next)) return 1;                         // reported as saved
      if (TempFolder::read(folder.file(kIni)) != old) return 2;  // the old file was touched
      limitFileSize(RLIM_INFINITY);
      if (folder.names() != std::set<std::string>{kIni}) return 4;  // a temporary file left
    }
    limitFileSize(RLIM_INFINITY);
    return storage.write(next) ? 0 : 5;  // room again: the next save is whole
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(TempFolder::read(folder.file(kIni)), next);
}

TEST(StorageFaults, TheGamePlaysOnThroughFailingSavesAndTheNextGoodSaveIsComplete) {
  test::TestGame t;
  t.start();
  t.storage.failWrites = true;  // a full disk from here on
  const std::string before = *t.storage.text;
  t.gs().gold = 2000;
  for (int i = 0; i < 1000; ++i) {
    if (i % 7 == 0) {
      t.game.random().rig(300);
      t.tap(360, 600);
    } else {
      t.step();
    }
  }
  EXPECT_EQ(*t.storage.text, before) << "a failed save must not touch the file";
  EXPECT_EQ(t.world().screenName(), "room_play");
  const double goldBeforeGoodSave = t.gs().gold;
  EXPECT_GT(goldBeforeGoodSave, 2000);

  t.storage.failWrites = false;
  t.step(120);  // the next autosave
  GameState read;
  const LoadReport report = readSaveText(*t.storage.text, read);
  EXPECT_FALSE(report.damaged);
  EXPECT_EQ(report.keysRead, kSaveKeyCount);
  EXPECT_GE(read.gold, goldBeforeGoodSave);
  EXPECT_EQ(read.gold, t.gs().gold);
}

TEST(StorageFaults, AReadOnlySaveFolderLosesNothingWhileTheGameRuns) {
  TempFolder folder;
  const int code = inChild(folder.path(), [&] {
    FileStorage storage(folder.path());
    RecordingPlatform host(storage, std::uint64_t{5});
    Game game(host.platform, 5);
    game.start();
    const std::string first = TempFolder::read(folder.file(kIni));
    ::chmod(folder.path().c_str(), 0555);
    game.state().gold = 5000;
    for (int i = 0; i < 600; ++i) host.step(game, {});  // five autosaves, all refused
    if (TempFolder::read(folder.file(kIni)) != first) return 1;
    if (game.ended()) return 2;
    ::chmod(folder.path().c_str(), 0755);
    for (int i = 0; i < 120; ++i) game.step({});
    GameState read;
    const LoadReport report = readSaveText(TempFolder::read(folder.file(kIni)), read);
    if (report.damaged || report.keysRead != kSaveKeyCount) return 3;
    return read.gold == game.state().gold ? 0 : 4;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace orv
