// The save's backups: the hour, day and week copies turned over as saves are written (on a
// clock the test moves), never from a damaged save; the listing; bringing one back.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/native/Backups.hpp"
#include "platform/native/FileStorage.hpp"
#include "state/SaveFile.hpp"
#include "support/TempFolder.hpp"

namespace orv {
namespace {

using test::TempFolder;

const std::string kIni(kSaveFileName);

std::string purse(int gold) {
  return "[save]\ngold=" + std::to_string(gold) + "\n";
}

// The text at each slot, "" where there is none.
struct Slots {
  std::string hour, day, week;
  bool operator==(const Slots&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Slots& s) {
  return out << "{hour " << s.hour << " day " << s.day << " week " << s.week << "}";
}
Slots slotsIn(const TempFolder& folder) {
  return {TempFolder::read(folder.file(kIni + ".backup-hour")),
          TempFolder::read(folder.file(kIni + ".backup-day")),
          TempFolder::read(folder.file(kIni + ".backup-week"))};
}

TEST(Backups, TurnOverByAgeAsSavesAreWritten) {
  TempFolder folder;
  FileStorage storage(folder.path());
  // Every file's time is about `start`; the clock the rotation reads runs ahead of it.
  const std::time_t start = std::time(nullptr);
  std::time_t now = start;
  storage.keepBackups([&] { return now; });
  struct Step {
    std::time_t at;  // after start
    int gold;        // the save written then
    Slots after;
  };
  const std::time_t h = BackupRotation::kHour, d = BackupRotation::kDay;
  const Step steps[] = {
      {0, 1, {purse(1), "", ""}},                  // the first save: the hour copy
      {30 * 60, 2, {purse(1), "", ""}},            // within the hour: nothing
      {2 * h, 3, {purse(3), purse(1), ""}},        // a day copy where there was none
      {3 * h, 4, {purse(4), purse(1), ""}},        // the day copy is young: kept
      {2 * d, 5, {purse(5), purse(4), purse(1)}},  // a day old: it becomes the week copy
      {3 * d, 6, {purse(6), purse(5), purse(1)}},  // the week copy is young: kept
      {8 * d, 7, {purse(7), purse(6), purse(5)}},  // a week old: replaced
      {8 * d + h / 2, 8, {purse(7), purse(6), purse(5)}},
  };
  for (const Step& step : steps) {
    now = start + step.at;
    ASSERT_TRUE(storage.write(purse(step.gold)));
    EXPECT_EQ(slotsIn(folder), step.after) << "after " << step.at << " s";
    EXPECT_EQ(TempFolder::read(storage.path()), purse(step.gold));
    EXPECT_LE(folder.names().size(), 4u);
  }
  // Each copy is a second name of a save the game wrote, never the file now at the save's.
  struct stat save {
  }, hour{};
  ASSERT_EQ(::stat(storage.path().c_str(), &save), 0);
  ASSERT_EQ(::stat(folder.file(kIni + ".backup-hour").c_str(), &hour), 0);
  EXPECT_NE(save.st_ino, hour.st_ino);
}

TEST(Backups, BetweenTurnsASaveLooksAtNoCopy) {
  TempFolder folder;
  FileStorage storage(folder.path());
  const std::time_t start = std::time(nullptr);
  std::time_t now = start;
  storage.keepBackups([&] { return now; });
  ASSERT_TRUE(storage.write(purse(1)));
  const std::string hour = folder.file(kIni + ".backup-hour");
  ASSERT_EQ(::unlink(hour.c_str()), 0);
  // Within the hour the slot is not looked at, so the copy taken away is not made again.
  now = start + 59 * 60;
  ASSERT_TRUE(storage.write(purse(2)));
  EXPECT_FALSE(std::filesystem::exists(hour));
  now = start + BackupRotation::kHour;
  ASSERT_TRUE(storage.write(purse(3)));
  EXPECT_EQ(TempFolder::read(hour), purse(3));
}

TEST(Backups, NeverFromADamagedSaveNorOverWhatIsNotAPlainFile) {
  TempFolder folder;
  const std::string damaged = "[save]\ngold=12abc\nmoneyLv=4\n";
  TempFolder::write(folder.file(kIni), damaged);
  FileStorage storage(folder.path());
  storage.keepBackups([] { return std::time(nullptr); });
  GameState gs;
  ASSERT_TRUE(load(gs, storage).damaged);
  EXPECT_FALSE(std::filesystem::exists(folder.file(kIni + ".backup-hour")));
  gs.gold = 77;
  ASSERT_TRUE(save(gs, storage));
  const std::string hour = TempFolder::read(folder.file(kIni + ".backup-hour"));
  EXPECT_EQ(hour, TempFolder::read(storage.path()));
  EXPECT_NE(hour.find("gold=77\n"), std::string::npos);

  // A folder a player put at a slot's name stays as it is.
  TempFolder other;
  std::filesystem::create_directory(other.file(kIni + ".backup-hour"));
  FileStorage second(other.path());
  second.keepBackups([] { return std::time(nullptr) + BackupRotation::kWeek; });
  ASSERT_TRUE(second.write(purse(1)));
  EXPECT_TRUE(std::filesystem::is_directory(other.file(kIni + ".backup-hour")));
  EXPECT_FALSE(std::filesystem::exists(other.file(kIni + ".backup-day")));
}

TEST(Backups, ListsEachCopyWithItsKindTimeAndPurse) {
  TempFolder folder;
  TempFolder::write(folder.file(kIni + ".backup-week"), purse(3));
  TempFolder::write(folder.file(kIni + ".backup-hour"), "[save]\ngold=123456789\n");
  TempFolder::write(folder.file(kIni + ".before-restore-20270101-101010"), purse(5));
  TempFolder::write(folder.file(kIni + ".before-restore-20270102-101010"), purse(6));
  TempFolder::write(folder.file(kIni + ".before-import-20261231-000000"), purse(7));
  std::filesystem::create_directory(folder.file(kIni + ".backup-day"));
  const std::time_t made = 1767225600;  // 2026-01-01 00:00 UTC
  const struct timespec times[2] = {{made, 0}, {made, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.file(kIni + ".backup-hour").c_str(), times, 0), 0);

  const std::vector<BackupCopy> copies = listBackups(folder.path());
  std::vector<std::string> names;
  for (const BackupCopy& c : copies) names.push_back(c.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{
                kIni + ".backup-hour", kIni + ".backup-day", kIni + ".backup-week",
                kIni + ".before-import-20261231-000000", kIni + ".before-restore-20270102-101010",
                kIni + ".before-restore-20270101-101010"}));
  ASSERT_EQ(copies.size(), 6u);
  EXPECT_EQ(copies[0].kind, BackupKind::hour);
  EXPECT_EQ(copies[0].made, made);
  EXPECT_EQ(purseText(copies[0].gold), "1억2345만원");
  EXPECT_FALSE(copies[1].readable);
  EXPECT_EQ(copies[4].kind, BackupKind::beforeRestore);
  EXPECT_EQ(copies[4].gold, 6);
  EXPECT_STREQ(backupKindLabel(copies[3].kind), "가져오기 전");
}

TEST(Backups, BringingOneBackKeepsTheSaveItReplacesAndTheTwoNewestOfThose) {
  TempFolder folder;
  FileStorage storage(folder.path());
  ASSERT_TRUE(storage.write(purse(100)));
  TempFolder::write(folder.file(kIni + ".backup-day"), purse(1));
  TempFolder::write(folder.file(kIni + ".backup-week"), purse(2));
  std::time_t now = std::time(nullptr);
  const WallClock clock = [&] { return now; };
  BackupCopy restored;
  std::string error;
  ASSERT_TRUE(restoreBackup(folder.path(), storage, "day", clock, restored, error)) << error;
  EXPECT_EQ(restored.name, kIni + ".backup-day");
  EXPECT_EQ(TempFolder::read(storage.path()), purse(1));
  EXPECT_EQ(TempFolder::read(folder.file(kIni + ".backup-day")), purse(1));

  // Three more, one a second later each; the last within the same second as the one before.
  const struct {
    std::string which;
    int secondsLater;
  } more[] = {{"week", 1}, {kIni + ".backup-day", 1}, {"week", 0}};
  for (const auto& step : more) {
    now += step.secondsLater;
    ASSERT_TRUE(restoreBackup(folder.path(), storage, step.which, clock, restored, error)) << error;
  }
  std::vector<std::string> kept;
  for (const BackupCopy& c : listBackups(folder.path())) {
    if (c.kind == BackupKind::beforeRestore) kept.push_back(TempFolder::read(folder.file(c.name)));
  }
  // Newest first: the save before the last restore (day), and the one before it (week).
  EXPECT_EQ(kept, (std::vector<std::string>{purse(1), purse(2)}));
  EXPECT_EQ(TempFolder::read(storage.path()), purse(2));
}

TEST(Backups, BringsBackOnlyAListedCopyAndChangesNothingOtherwise) {
  TempFolder folder;
  TempFolder outside;
  TempFolder::write(outside.file("other.ini"), purse(9));
  TempFolder::write(folder.file("notes.txt"), purse(8));
  FileStorage storage(folder.path());
  ASSERT_TRUE(storage.write(purse(100)));
  std::filesystem::create_directory(folder.file(kIni + ".backup-hour"));
  const std::set<std::string> before = folder.names();
  for (const std::string& which : std::vector<std::string>{
           std::string("hour"), std::string("day"), std::string("notes.txt"), kIni,
           outside.file("other.ini"),
           "../" + std::filesystem::path(outside.path()).filename().string() + "/other.ini"}) {
    BackupCopy restored;
    std::string error;
    EXPECT_FALSE(restoreBackup(folder.path(), storage, which, systemNow, restored, error)) << which;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempFolder::read(storage.path()), purse(100)) << which;
    EXPECT_EQ(folder.names(), before) << which;
  }
}

}  // namespace
}  // namespace orv
