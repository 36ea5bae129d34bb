// One writer at a time on a save folder: a lock file that cannot be had stops the game, and
// a game that plays keeps the folder to itself through a deleted lock file, a deleted or
// moved folder, or stops saving for good when another game has taken it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/native/FileStorage.hpp"
#include "platform/native/SaveGuard.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

namespace orv {
namespace {

namespace fs = std::filesystem;
using test::inChild;
using test::TempFolder;

const std::string kIni(kSaveFileName);
const std::string kLock = kIni + ".lock";

TEST(SaveLock, ALockFileTheGameCannotHoldStopsItBeforeItTouchesAnything) {
  struct Blocked {
    const char* what;
    std::function<void(const TempFolder& folder)> make;
  };
  const Blocked cases[] = {
      {"mode 000",
       [](const TempFolder& f) {
         TempFolder::write(f.file(kLock), "");
         ::chmod(f.file(kLock).c_str(), 0);
       }},
      {"a dangling link, whose target is never made",
       [](const TempFolder& f) { fs::create_symlink(f.file("elsewhere"), f.file(kLock)); }},
      {"a folder", [](const TempFolder& f) { fs::create_directory(f.file(kLock)); }},
  };
  for (const Blocked& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    TempFolder::write(folder.file(kIni), "[save]\ngold=20\n");
    const int code = inChild(folder.path(), [&] {
      c.make(folder);
      const SaveGuard guard(folder.path());
      if (guard.mayPlay()) return 1;
      if (guard.message().find(folder.file(kLock)) == std::string::npos) return 2;
      return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(folder.file("elsewhere")));
    EXPECT_EQ(TempFolder::read(folder.file(kIni)), "[save]\ngold=20\n");
  }
}

TEST(SaveLock, AnotherUsersPrivateLockFileStopsTheGame) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to leave a lock file of another user";
  TempFolder folder;
  TempFolder::write(folder.file(kLock), "");
  ::chmod(folder.file(kLock).c_str(), 0600);  // root's, as after a run under sudo, umask 077
  const int code = inChild(folder.path(), [&] {
    const SaveGuard guard(folder.path());
    return guard.mayPlay() ? 1 : 0;
  });
  EXPECT_EQ(code, 0);
}

// A game playing on `path`: its guard and its storage, as the front ends wire them.
struct Player {
  explicit Player(const std::string& path)
      : guard(std::make_unique<SaveGuard>(path)), storage(path, &guard->lock()) {}
  std::unique_ptr<SaveGuard> guard;
  FileStorage storage;
};

TEST(SaveLock, ADeletedLockFileLetsNoSecondGameIn) {
  TempFolder folder;
  Player first(folder.path());
  ASSERT_TRUE(first.guard->mayPlay());
  ASSERT_TRUE(first.storage.write("[save]\ngold=20\n"));
  fs::remove(folder.file(kLock));
  EXPECT_FALSE(SaveGuard(folder.path()).mayPlay());
  EXPECT_TRUE(first.storage.write("[save]\ngold=21\n"));
  EXPECT_TRUE(fs::exists(folder.file(kLock)));
  EXPECT_FALSE(SaveGuard(folder.path()).mayPlay());
  EXPECT_EQ(TempFolder::read(folder.file(kIni)), "[save]\ngold=21\n");
}

TEST(SaveLock, AFolderDeletedOrMovedWhileAGamePlaysComesBackLockedFirst) {
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved" : "deleted");
    TempFolder root;
    const std::string path = root.file("saves");
    fs::create_directory(path);
    Player first(path);
    ASSERT_TRUE(first.storage.write("[save]\ngold=20\n"));
    if (moved) {
      fs::rename(path, root.file("saves-moved"));
    } else {
      fs::remove_all(path);
    }
    ASSERT_TRUE(first.storage.write("[save]\ngold=40\n"));
    EXPECT_EQ(TempFolder::read(path + "/" + kIni), "[save]\ngold=40\n");
    EXPECT_FALSE(SaveGuard(path).mayPlay()) << "a second game was let in";
  }
}

TEST(SaveLock, AGameWhoseFolderAnotherGameTookNeverWritesAgain) {
  TempFolder root;
  const std::string path = root.file("saves");
  fs::create_directory(path);
  Player first(path);
  ASSERT_TRUE(first.storage.write("[save]\ngold=20\n"));
  fs::remove_all(path);
  fs::create_directory(path);  // as a front end makes its folder
  {
    Player second(path);
    ASSERT_TRUE(second.guard->mayPlay());
    EXPECT_TRUE(second.storage.write("[save]\ngold=21\n"));
    EXPECT_FALSE(first.storage.write("[save]\ngold=40\n"));
    EXPECT_TRUE(first.storage.displaced());
  }
  // The second has gone, and its save stays: the first's is older.
  EXPECT_FALSE(first.storage.write("[save]\ngold=41\n"));
  EXPECT_EQ(TempFolder::read(path + "/" + kIni), "[save]\ngold=21\n");
}

TEST(SaveLock, AFolderThatCannotBeMadeAgainIsNotMadeWithoutTheLock) {
  TempFolder root;
  const std::string path = root.file("saves");
  const int code = inChild(root.path(), [&] {
    fs::create_directory(path);
    Player first(path);
    if (!first.storage.write("[save]\ngold=20\n")) return 1;
    fs::remove_all(path);
    ::chmod(root.path().c_str(), 0555);
    if (first.storage.write("[save]\ngold=40\n")) return 2;
    ::chmod(root.path().c_str(), 0755);
    if (!first.storage.write("[save]\ngold=41\n")) return 3;  // room again: saved, locked
    return SaveGuard(path).mayPlay() ? 4 : 0;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace orv
