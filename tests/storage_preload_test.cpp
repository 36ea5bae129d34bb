// The headless runner on a save whose system calls fail as a user's machine fails (an I/O
// error, an interrupted open, a file system without hard links), through a preloaded
// library: a failed read never turns into a new game saved over the player's progress, and
// a kill at any moment of keeping an oversized file aside leaves a save and the whole file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/native/FileStorage.hpp"
#include "state/SaveFile.hpp"
#include "support/TempFolder.hpp"

namespace orv {
namespace {

using test::TempFolder;
const std::string kIni(kSaveFileName);
const std::string kProgress = "[save]\ngold=123456789\nmoneyLv=50\n";

struct Outcome {
  int code = 0;  // the exit code, or 128 + the signal that ended it
  std::string out, err;
};

// orvanelle-headless --save-dir `folder` with `script` on its input, under the fault library.
Outcome headless(const std::string& folder, const std::string& script, const std::string& faults,
                 long killAt = 0) {
  TempFolder files;
  TempFolder::write(files.file("script"), script);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("LD_PRELOAD", ORVANELLE_FAULT_SHIM, 1);
    ::setenv("ORVANELLE_FAULTS", faults.c_str(), 1);
    ::setenv("ORVANELLE_KILL_AT", std::to_string(killAt).c_str(), 1);
    // Under the address sanitizer the library comes before its runtime, which it allows so.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv(
        "ASAN_OPTIONS",
        ((asan != nullptr ? std::string(asan) + ":" : "") + "verify_asan_link_order=0").c_str(), 1);
    const std::string in = files.file("script"), out = files.file("out"), err = files.file("err");
    if (!std::freopen(in.c_str(), "r", stdin) || !std::freopen(out.c_str(), "w", stdout) ||
        !std::freopen(err.c_str(), "w", stderr)) {
      ::_exit(120);
    }
    ::execl(ORVANELLE_HEADLESS, ORVANELLE_HEADLESS, "--save-dir", folder.c_str(), "--seed", "1",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  Outcome run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = TempFolder::read(files.file("out"));
  run.err = TempFolder::read(files.file("err"));
  return run;
}

GameState loaded(const std::string& text) {
  GameState gs;
  readSaveText(text, gs);
  return gs;
}

TEST(StoragePreload, AStartUpReadThatFailsNeverSavesANewGameOverTheFile) {
  struct Case {
    const char* faults;
    bool plays;  // the game starts (from the save) rather than stopping with a message
  };
  const Case cases[] = {
      {"open EINTR 0 3", true},  // interrupted opens are made again
      {"read EINTR 0 5", true},  // so are interrupted reads
      {"read EIO 0 1", true},    // an error that passes: the read is tried again
      {"open EIO 0 -1", false},  // one that stays: the game does not start
      {"read EIO 0 -1", false},  //
      {"open EIO 3 -1", true},   // the check before the start reads it, the game's load does
                                 // not: it plays a new game that it never saves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faults);
    TempFolder folder;
    TempFolder::write(folder.file(kIni), kProgress);
    const Outcome run = headless(folder.path(), "set gold 5\nstep 400\nback\nstep 5\n", c.faults);
    EXPECT_EQ(run.code, c.plays ? 0 : 1) << run.err;
    if (!c.plays) {
      EXPECT_NE(run.err.find("cannot read the save file " + folder.file(kIni)), std::string::npos)
          << run.err;
    }
    const std::string now = TempFolder::read(folder.file(kIni));
    EXPECT_EQ(loaded(now).moneyLv, 50) << now.substr(0, 200);
    if (std::string(c.faults).find("-1") != std::string::npos) {
      EXPECT_EQ(now, kProgress) << "written over";
    }
  }
}

TEST(StoragePreload, WithoutHardLinksAnOversizedFileStaysUntilTheNewSaveIsOnDisk) {
  std::string big = kProgress;
  while (big.size() <= FileStorage::kMaxReadBytes) big += std::string(1023, '#') + "\n";
  // A kill before each rename, link or unlink of the first save, and then none.
  for (long killAt = 1;; ++killAt) {
    SCOPED_TRACE("killed before call " + std::to_string(killAt));
    TempFolder folder;
    TempFolder::write(folder.file(kIni), big);
    const Outcome run = headless(folder.path(), "step 5\n", "link EPERM 0 -1", killAt);
    const std::string save = TempFolder::read(folder.file(kIni));
    ASSERT_EQ(loaded(save).moneyLv, 50) << "no sound save after the kill";
    bool whole = save == big;
    for (const std::string& name : folder.names()) {
      if (name.starts_with(kIni + ".damaged-"))
        whole = whole || TempFolder::read(folder.file(name)) == big;
    }
    ASSERT_TRUE(whole) << "the oversized file is lost";
    if (run.code == 0) {
      EXPECT_NE(save, big) << "never replaced";
      EXPECT_GE(killAt, 4) << "the link was not refused: no copy was made";
      break;
    }
    ASSERT_EQ(run.code, 128 + SIGKILL) << run.err;
    ASSERT_LT(killAt, 20);
  }
}

}  // namespace
}  // namespace orv
