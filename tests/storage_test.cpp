// The save file on disk: whole writes, failures that keep the old file, files that cannot
// be read, damaged copies, leftovers of a game that stopped mid-write.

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
  EXPECT_FALSE(storage.read().has_value());
  std::string big(1 << 20, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7919 % 251);
  for (const std::string& text : {big, std::string("[save]\ngold=5\n"), std::string()}) {
    ASSERT_TRUE(storage.write(text));
    EXPECT_EQ(storage.read(), text);
    EXPECT_EQ(TempFolder::read(folder.file(kIni)), text);
    EXPECT_EQ(folder.names(), std::set<std::string>{kIni});
  }
}

TEST(FileStorage, MakesAFolderThatDoesNotExistYet) {
  TempFolder folder;
  FileStorage storage(folder.path() + "/game/data");
  EXPECT_FALSE(storage.read().has_value());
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
      if (storage.read() != next) return 4;  // the game goes on as if saved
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
  EXPECT_FALSE(storage.read().has_value());
  EXPECT_FALSE(storage.write("[save]\n"));
  storage.keepDamagedCopy("abc");
  EXPECT_EQ(TempFolder::read(folder.file("plain")), "x");
}

TEST(FileStorage, RemovesOnlyStaleTemporaryFiles) {
  TempFolder folder;
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* name : {"orvanelle.ini.tmp-a1b2c3", "orvanelle.ini.tmp", "other.tmp-x"}) {
    TempFolder::write(folder.file(name), "partial");
    fs::last_write_time(folder.file(name), old);
  }
  TempFolder::write(folder.file("orvanelle.ini.tmp-young1"), "being written");
  TempFolder::write(folder.file(kIni), "[save]\ngold=3\n");
  FileStorage storage(folder.path());
  EXPECT_EQ(folder.names(),
            (std::set<std::string>{kIni, "orvanelle.ini.tmp-young1", "other.tmp-x"}));
  EXPECT_EQ(storage.read(), "[save]\ngold=3\n");
}

TEST(FileStorage, AFileThatCannotBeReadIsMovedAsideBeforeANewOneTakesItsPlace) {
  struct Unreadable {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::function<bool(const std::string& aside)> intact;
  };
  const Unreadable cases[] = {
      {"a folder in its place",
       [](const std::string& p) {
         fs::create_directory(p);
         TempFolder::write(p + "/inside", "kept");
       },
       [](const std::string& aside) { return TempFolder::read(aside + "/inside") == "kept"; }},
      {"larger than the game reads",
       [](const std::string& p) {
         TempFolder::write(p, "[save]\ngold=9\n");
         fs::resize_file(p, FileStorage::kMaxReadBytes + 1);
       },
       [](const std::string& aside) {
         return fs::file_size(aside) == FileStorage::kMaxReadBytes + 1 &&
                TempFolder::read(aside).starts_with("[save]\ngold=9\n");
       }},
      {"no permission to read",
       [](const std::string& p) {
         TempFolder::write(p, "[save]\ngold=9\n");
         ::chmod(p.c_str(), 0);
       },
       [](const std::string& aside) {
         ::chmod(aside.c_str(), 0644);
         return TempFolder::read(aside) == "[save]\ngold=9\n";
       }},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    c.make(folder.file(kIni));
    const int code = inChild(folder.path(), [&] {
      FileStorage storage(folder.path());
      if (storage.read().has_value()) return 1;
      if (!storage.write("[save]\ngold=0\n")) return 2;
      if (storage.read() != "[save]\ngold=0\n") return 3;
      return 0;
    });
    ASSERT_EQ(code, 0);
    const std::vector<std::string> aside = damagedCopies(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(c.intact(folder.file(aside[0])));
  }
}

TEST(FileStorage, KeepsOneWholeDamagedCopyPerRunNamedForWhenItWasMade) {
  TempFolder folder;
  const std::string damaged = "[save]\ngold=12abc\n" + std::string(200000, '#') + "\n";
  {
    FileStorage run(folder.path());
    run.keepDamagedCopy(damaged);
    run.keepDamagedCopy("a second damaged text in the same run");
  }
  std::vector<std::string> copies = damagedCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(TempFolder::read(folder.file(copies[0])), damaged);

  const std::regex name(R"(orvanelle\.ini\.damaged-(\d{8}-\d{6}))");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(copies[0], match, name)) << copies[0];
  std::tm when{};
  ASSERT_NE(strptime(match[1].str().c_str(), "%Y%m%d-%H%M%S", &when), nullptr);
  when.tm_isdst = -1;
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), std::mktime(&when))), 5.0);

  // The next run makes a copy of its own, even within the same second.
  FileStorage nextRun(folder.path());
  nextRun.keepDamagedCopy("next run");
  copies = damagedCopies(folder);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(TempFolder::read(folder.file(copies[0])), damaged);
  EXPECT_EQ(TempFolder::read(folder.file(copies[1])), "next run");
}

TEST(FileStorage, ADamagedFileIsNotReplacedBeforeItsCopyIsKept) {
  TempFolder folder;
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
  EXPECT_EQ(back.gold, 0);
}

}  // namespace
}  // namespace orv
