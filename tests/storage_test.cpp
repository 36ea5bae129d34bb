// The save file on disk: whole writes, failures that keep the old file, files the game may
// not read, oversized files, damaged copies, leftovers of a game that stopped mid-write.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/native/FileStorage.hpp"
#include "state/SaveFile.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

namespace orv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

const std::string kIni(kSaveFileName);

using test::inChild;

// The names come from a sorted set, so copies whose names carry the time they were made come out
// oldest first. The test with a second run relies on this when it takes copies[0] as the earlier
// one.
std::vector<std::string> damagedCopies(const TempFolder& folder) {
  std::vector<std::string> out;
  for (const std::string& name : folder.names()) {
    if (name.starts_with(kIni + ".damaged-")) out.push_back(name);
  }
  return out;
}

TEST(FileStorage, WritesTheWholeTextAndLeavesNothingElse) {
  TempFolder folder;
  FileStorage storage(folder.path());
  EXPECT_EQ(storage.read(), SaveRead::none());
  std::string big(1 << 20, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7919 % 251);
  for (const std::string& text : {big, std::string("[save]\ngold=5\n"), std::string()}) {
    ASSERT_TRUE(storage.write(text));
    EXPECT_EQ(storage.read(), SaveRead::of(text));
    EXPECT_EQ(TempFolder::read(folder.file(kIni)), text);
    EXPECT_EQ(folder.names(), std::set<std::string>{kIni});
  }
}

TEST(FileStorage, MakesAFolderThatDoesNotExistYet) {
  TempFolder folder;
  FileStorage storage(folder.path() + "/game/data");
  EXPECT_EQ(storage.read(), SaveRead::none());
  ASSERT_TRUE(storage.write("[save]\ngold=1\n"));
  EXPECT_EQ(TempFolder::read(folder.path() + "/game/data/" + kIni), "[save]\ngold=1\n");
}

TEST(FileStorage, AFailedWriteKeepsTheOldFileAndTheNextWriteIsWhole) {
  struct Failure {
    const char* what;
    std::function<void(const std::string&folder)> begin, end;
  };
  const Failure failures[] = {
      {"write error midway (file size limit)",
       [](const std::string&) {
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = 4096;
         ::setrlimit(RLIMIT_FSIZE, &limit);
       },
       [](const std::string&) {
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = limit.rlim_max;
         ::setrlimit(RLIMIT_FSIZE, &limit);
       }},
      {"read-only folder", [](const std::string& f) { ::chmod(f.c_str(), 0555); },
       [](const std::string& f) { ::chmod(f.c_str(), 0755); }},
  };
  const std::string old = "[save]\ngold=1\n";
  const std::string next = "[save]\ngold=2\n" + std::string(100000, ';') + "\n";
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    TempFolder folder;
    TempFolder::write(folder.file(kIni), old);
    const int code = inChild(folder.path(), [&] {
      FileStorage storage(folder.path());
      failure.begin(folder.path());
      if (storage.write(next)) return 1;  // reported as written
      if (TempFolder::read(folder.file(kIni)) != old) return 2;
      if (storage.read() != SaveRead::of(next)) return 4;  // the game goes on as if saved
      failure.end(folder.path());
      if (!storage.write(next)) return 3;
      return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TempFolder::read(folder.file(kIni)), next);
    EXPECT_EQ(folder.names(), std::set<std::string>{kIni});  // no temporary file left
  }
}

TEST(FileStorage, AFolderThatIsAFileFailsQuietly) {
  TempFolder folder;
  TempFolder::write(folder.file("plain"), "x");
  FileStorage storage(folder.file("plain"));
  EXPECT_EQ(storage.read(), SaveRead::none());
  EXPECT_FALSE(storage.write("[save]\n"));
  storage.keepDamagedCopy("abc");
  EXPECT_EQ(TempFolder::read(folder.file("plain")), "x");
}

TEST(FileStorage, RemovesOnlyStaleTemporaryFiles) {
  TempFolder folder;
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  // Only names the game itself makes go; a player's own files that look alike stay.
  const std::set<std::string> players = {"orvanelle.ini.tmp", "orvanelle.ini.tmp-my-backup",
                                         "orvanelle.ini.tmp-a1b2c3d", "orvanelle.ini.tmp-a1b2.3",
                                         "other.tmp-x"};
  for (const std::string& name : players) TempFolder::write(folder.file(name), "mine");
  for (const std::string& name : players) fs::last_write_time(folder.file(name), old);
  for (const char* name : {"orvanelle.ini.tmp-a1b2c3", "orvanelle.ini.tmp-ZZ09zz"}) {
    TempFolder::write(folder.file(name), "partial");
    fs::last_write_time(folder.file(name), old);
  }
  TempFolder::write(folder.file("orvanelle.ini.tmp-young1"), "being written");
  TempFolder::write(folder.file(kIni), "[save]\ngold=3\n");
  FileStorage storage(folder.path());
  std::set<std::string> left = players;
  left.insert({kIni, "orvanelle.ini.tmp-young1"});
  EXPECT_EQ(folder.names(), left);
  EXPECT_EQ(storage.read(), SaveRead::of("[save]\ngold=3\n"));
}

TEST(FileStorage, AFileTheGameCannotReadIsNeverWrittenOverAndSavingResumesOnceItCan) {
  struct Untouchable {
    const char* what;
    std::function<void(const std::string&path)> make, clear;
    FileStorage::Trouble trouble;
  };
  const auto remove = [](const std::string& p) { fs::remove_all(p); };
  const Untouchable cases[] = {
      {"no permission to read (another user's file)",
       [](const std::string& p) {
         TempFolder::write(p, "[save]\ngold=9\n");
         ::chmod(p.c_str(), 0);
       },
       [](const std::string& p) { ::chmod(p.c_str(), 0644); }, FileStorage::Trouble::denied},
      {"a named pipe, which no game ever writes into",
       [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, remove,
       FileStorage::Trouble::notAFile},
      {"a folder in its place",
       [](const std::string& p) {
         fs::create_directory(p);
         TempFolder::write(p + "/inside", "kept");
       },
       remove, FileStorage::Trouble::notAFile},
      {"a link to itself: every open fails",
       [](const std::string& p) { fs::create_symlink(kIni, p); }, remove,
       FileStorage::Trouble::failed},
  };
  for (const Untouchable& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.file(kIni);
    // As an ordinary user: root may read any file. A pipe with no writer would hold a
    // blocking open for good, so the child gets a time limit.
    const int code = inChild(folder.path(), [&] {
      ::alarm(10);
      c.make(path);
      const auto before = fs::symlink_status(path).type();
      FileStorage storage(folder.path());
      if (storage.read() != SaveRead::failed()) return 2;
      if (storage.trouble() != c.trouble) return 1;
      if (storage.write("[save]\ngold=0\n")) return 3;
      // The game goes on with what it would have saved, and still never writes.
      if (storage.read() != SaveRead::of("[save]\ngold=0\n")) return 4;
      if (storage.write("[save]\ngold=1\n")) return 5;
      if (fs::symlink_status(path).type() != before) return 6;
      if (folder.names() != std::set<std::string>{kIni}) return 7;
      // The fault passes: the next save works, with no restart.
      c.clear(path);
      if (!storage.write("[save]\ngold=2\n")) return 8;
      return TempFolder::read(path) == "[save]\ngold=2\n" ? 0 : 9;
    });
    EXPECT_EQ(code, 0);
  }
}

TEST(FileStorage, AnOversizedFileReadsItsFirstLinesAndIsKeptAsideWhole) {
  TempFolder folder;
  // The last line within the cap is cut off in the middle of its number.
  const std::string head = "[save]\ngold=9\nmoneyLv=40\n";
  std::string text = head + std::string(FileStorage::kMaxReadBytes - head.size() - 8, '#');
  text += "\nautoLv=12345678\n";
  ASSERT_GT(text.size(), FileStorage::kMaxReadBytes);
  TempFolder::write(folder.file(kIni), text);
  GameState gs;
  {
    FileStorage storage(folder.path());
    // The file counts as damaged because it was not read to its end, although the values from its
    // first lines are taken over.
    const LoadReport report = load(gs, storage);
    EXPECT_TRUE(report.damaged);
    EXPECT_EQ(gs.gold, 9);
    EXPECT_EQ(gs.moneyLv, 40);
    EXPECT_EQ(gs.autoLv, 1);  // past the cap, and not as the "autoLv=12" of a cut line
    EXPECT_TRUE(damagedCopies(folder).empty());  // not a copy of the part that was read
    // The save moves the big file aside before the new one takes its name, which is why the copy
    // is found only after this call.
    ASSERT_TRUE(save(gs, storage));
  }
  const std::vector<std::string> aside = damagedCopies(folder);
  ASSERT_EQ(aside.size(), 1u);
  // The copy includes the bytes past the cap, which were never loaded, so it must come from the
  // file itself and not from the text in memory.
  EXPECT_EQ(TempFolder::read(folder.file(aside[0])), text);
  GameState back;
  EXPECT_FALSE(readSaveText(TempFolder::read(folder.file(kIni)), back).damaged);
  EXPECT_EQ(back.moneyLv, 40);
}

TEST(FileStorage, KeepsOneWholeDamagedCopyPerRunNamedForWhenItWasMade) {
  TempFolder folder;
  const std::string damaged = "[save]\ngold=12abc\n" + std::string(200000, '#') + "\n";
  {
    // The limit of one copy belongs to the storage object, so the end of this block stands for the
    // end of a run.
    FileStorage run(folder.path());
    run.keepDamagedCopy(damaged);
    run.keepDamagedCopy("a second damaged text in the same run");
  }
  std::vector<std::string> copies = damagedCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(TempFolder::read(folder.file(copies[0])), damaged);

  // The first copy of a second has the bare date and time as its ending, with nothing after it.
  const std::regex name(R"(orvanelle\.ini\.damaged-(\d{8}-\d{6}))");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(copies[0], match, name)) << copies[0];
  std::tm when{};
  ASSERT_NE(strptime(match[1].str().c_str(), "%Y%m%d-%H%M%S", &when), nullptr);
  // Lets mktime work out whether summer time applies. The stamp is read as local time, and a wrong
  // guess would put it an hour off.
  when.tm_isdst = -1;
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), std::mktime(&when))), 5.0);

  // The next run makes a copy of its own, even within the same second.
  FileStorage nextRun(folder.path());
  nextRun.keepDamagedCopy("next run");
  copies = damagedCopies(folder);
  // Two copies prove that the second run neither skipped its copy nor wrote over the first when
  // both have the same stamp.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(TempFolder::read(folder.file(copies[0])), damaged);
  EXPECT_EQ(TempFolder::read(folder.file(copies[1])), "next run");
}

TEST(FileStorage, ADamagedFileIsNotReplacedBeforeItsCopyIsKept) {
  TempFolder folder;
  // One value is unusable and the other is good, so the load reports damage yet still brings back
  // level 44.
  const std::string damaged = "[save]\ngold=nan\nmoneyLv=44\n";
  TempFolder::write(folder.file(kIni), damaged);
  const int code = inChild(folder.path(), [&] {
    FileStorage storage(folder.path());
    ::chmod(folder.path().c_str(), 0555);  // no copy can be made now
    GameState gs;
    load(gs, storage);
    if (gs.moneyLv != 44) return 1;
    if (save(gs, storage)) return 2;  // would have replaced it uncopied
    ::chmod(folder.path().c_str(), 0755);
    // The same storage still owes the copy from the failed attempt. It has to make it before this
    // save replaces the file, or the damaged text would be gone.
    if (!save(gs, storage)) return 3;
    return 0;
  });
  ASSERT_EQ(code, 0);
  const std::vector<std::string> copies = damagedCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(TempFolder::read(folder.file(copies[0])), damaged);
  GameState back;
  EXPECT_FALSE(readSaveText(TempFolder::read(folder.file(kIni)), back).damaged);
  EXPECT_EQ(back.moneyLv, 44);
  // The unusable gold was dropped at loading, so the new-game value 0 was saved in its place.
  EXPECT_EQ(back.gold, 0);
}

}  // namespace
}  // namespace orv
