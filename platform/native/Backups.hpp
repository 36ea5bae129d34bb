#pragma once
// The save's history: copies of orvanelle.ini beside it, each a plain save a player can open.
//
// Three slots by age, orvanelle.ini.backup-hour, -day and -week, turned over at most once an
// hour when the game has just written a save (so the save at the name is one this run wrote,
// never a damaged one): when the hour copy is missing or an hour old, the day copy (when it
// is missing or a day old) takes the hour copy's place, after the week copy (missing or a
// week old) took the day copy's, and the hour copy becomes a second name of the save just
// written (a copy made as a save is where the file system has no second names). Between turns
// a save costs nothing: the time of the next turn is kept in memory, and one stat then tells
// whether it is due. Every step is a rename, so a game killed at any moment leaves every copy
// whole at one of its names.
//
// Before a copy is brought back, the save it replaces is kept as
// orvanelle.ini.before-restore-YYYYMMDD-HHMMSS; of those the two newest stay. Copies kept
// before an import (the browser's, orvanelle.ini.before-import-...) are listed too.
//
// A copy's time is the time of the save it holds: its file's modification time, which the
// second name shares and a copy is given.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace orv {

class FileStorage;

// The wall clock in seconds; tests drive their own.
using WallClock = std::function<std::time_t()>;
std::time_t systemNow();

class BackupRotation {
 public:
  static constexpr std::time_t kHour = 60 * 60;
  static constexpr std::time_t kDay = 24 * kHour;
  static constexpr std::time_t kWeek = 7 * kDay;

  BackupRotation(std::string folder, WallClock now);
  // The save at its name was just written by this game: turn the slots over when it is time.
  void afterSoundSave();

 private:
  void turn();
  std::string folder_;
  WallClock now_;
  std::time_t nextLook_ = 0;  // no look at the hour copy before this
};

enum class BackupKind { hour, day, week, beforeImport, beforeRestore };

struct BackupCopy {
  BackupKind kind;
  std::string name;  // the file's name in the save folder
  std::time_t made = 0;
  bool readable = false;
  double gold = 0;  // the purse it holds
};

// The copies in `folder`: the three slots in order of age, then the kept ones, newest first.
std::vector<BackupCopy> listBackups(const std::string& folder);
// A short Korean label for the kind.
const char* backupKindLabel(BackupKind kind);
// "YYYY-MM-DD HH:MM" in local time.
std::string localMinute(std::time_t when);
// The purse as the game writes amounts, with 원.
std::string purseText(double gold);

// `which` is hour, day, week or a listed copy's file name; its text becomes the save, after
// the save it replaces was kept as a before-restore copy. `storage` is the save's, holding
// the game's lock. The copy brought back in `restored`; an English reason in `error`.
bool restoreBackup(const std::string& folder, FileStorage& storage, const std::string& which,
                   const WallClock& now, BackupCopy& restored, std::string& error);

}  // namespace orv
