// A game killed while it saves never leaves a torn file: a helper saves a changing state
// in a loop and is killed (SIGKILL) at random moments; after every kill the file must load
// whole, to exactly the state of one round that was saved. Two helpers saving into one
// folder at once never leave a mix of the two.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>

#include "helpers/SaveLoopState.hpp"
#include "state/SaveFile.hpp"
#include "support/TempFolder.hpp"

namespace orv {
namespace {

using test::TempFolder;

// The save loop running from round `first`, killed when this goes. Once made, its first
// save is on disk.
class SaveLoop {
 public:
  SaveLoop(const std::string& folder, std::uint64_t first) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      const std::string firstText = std::to_string(first);
      ::execl(ORVANELLE_SAVE_LOOP, ORVANELLE_SAVE_LOOP, folder.c_str(), firstText.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char c = 0;
    while (said != "ready\n" && ::read(out[0], &c, 1) == 1) said.push_back(c);
    ::close(out[0]);
    ready_ = said == "ready\n";
  }
  ~SaveLoop() { kill(); }
  SaveLoop(const SaveLoop&) = delete;
  SaveLoop& operator=(const SaveLoop&) = delete;

  bool ready() const { return ready_; }
  // Kills it; true when it was still running until then (it stops by itself only when a
  // save fails).
  bool kill() {
    if (pid_ <= 0 || reaped_) return false;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    reaped_ = true;
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
  bool reaped_ = false;
  int status_ = 0;
};

int temporaryFiles(const TempFolder& folder) {
  int n = 0;
  for (const std::string& name : folder.names()) n += name.starts_with("orvanelle.ini.tmp") ? 1 : 0;
  return n;
}

TEST(FileStorageKill, EveryKillLeavesAFileThatLoadsToASavedRound) {
  TempFolder folder;
  const std::string notes = test::saveLoopNotes();
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
  constexpr std::uint64_t kRoundsPerRun = 1000000;

  int kills = 0;
  int midWrite = 0;  // kills that left a temporary file: they landed inside a write
  while (kills < 300 && !(kills >= 50 && midWrite >= 20)) {
    const std::uint64_t first = static_cast<std::uint64_t>(kills + 1) * kRoundsPerRun;
    const int temporariesBefore = temporaryFiles(folder);  // while nothing writes
    SaveLoop loop(folder.path(), first);
    ASSERT_TRUE(loop.ready()) << "the save loop did not start";
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ASSERT_TRUE(loop.kill()) << "the save loop stopped by itself";
    ++kills;
    if (temporaryFiles(folder) > temporariesBefore) ++midWrite;

    SCOPED_TRACE("kill " + std::to_string(kills));
    const std::string text = TempFolder::read(folder.file("orvanelle.ini"));
    GameState loaded;
    const LoadReport report = readSaveText(text, loaded);
    ASSERT_EQ(report.keysRead, kSaveKeyCount);
    ASSERT_FALSE(report.damaged);
    const auto round = static_cast<std::uint64_t>(loaded.moneyLv);
    ASSERT_GE(round, first) << "the file is older than this run's first save";
    const GameState saved = test::saveLoopState(round);
    for (const SaveKey& key : saveKeys()) {
      const double a = loaded.*key.member;
      const double b = saved.*key.member;
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << key.key << " of round " << round;
    }
    ASSERT_EQ(text, writeSaveText(saved, notes));  // the notes are whole too
  }
  RecordProperty("kills", kills);
  RecordProperty("killsInsideAWrite", midWrite);
  EXPECT_GE(midWrite, 1) << "no kill landed inside a write in " << kills << " kills";
}

TEST(FileStorageKill, TwoGamesSavingIntoOneFolderNeverMixTheirFiles) {
  TempFolder folder;
  const std::string notes = test::saveLoopNotes();
  constexpr std::uint64_t kFirst[] = {1000000, 2000000};
  SaveLoop a(folder.path(), kFirst[0]);
  SaveLoop b(folder.path(), kFirst[1]);
  ASSERT_TRUE(a.ready());
  ASSERT_TRUE(b.ready());
  std::uint64_t seen[2] = {0, 0};
  for (int sample = 0; sample < 300; ++sample) {
    const std::string text = TempFolder::read(folder.file("orvanelle.ini"));
    GameState loaded;
    const LoadReport report = readSaveText(text, loaded);
    const auto round = static_cast<std::uint64_t>(loaded.moneyLv);
    const bool whole = report.keysRead == kSaveKeyCount && !report.damaged &&
                       text == writeSaveText(test::saveLoopState(round), notes);
    EXPECT_TRUE(whole) << "sample " << sample << " is not one whole save";
    if (!whole) break;
    seen[round >= kFirst[1] ? 1 : 0] += 1;
    ::usleep(1000);
  }
  // Neither failed a save, and both did write over each other while the file was watched.
  EXPECT_TRUE(a.kill());
  EXPECT_TRUE(b.kill());
  EXPECT_GT(seen[0], 0u);
  EXPECT_GT(seen[1], 0u);
}

}  // namespace
}  // namespace orv
