#pragma once
// The desktop program's command line:
//   orvanelle [--save-dir DIR] [--assets DIR] [--script FILE [--seed N] [--screenshot FILE]
//             [--shown-screenshot FILE]]
//             [--quit-after SECONDS] [--first-frame-line] [--frame-log FILE]
//   orvanelle [--save-dir DIR] --list-backups | --restore-backup WHEN
//   orvanelle --help | --version
// The last three of the first form are for measuring the game (./benchmark).

#include <cstdint>
#include <optional>
#include <string>

namespace orv::desktop {

struct Options {
  std::string saveDir;     // empty: the user's data folder
  std::string assetsDir;   // empty: beside the program, else the source tree
  std::string script;      // a script to run against the window ("-": standard input)
  std::string screenshot;  // a PNG of the last frame, written when the script has run
  // A PNG of what the window shows then, its frames painted only where they changed: the
  // same pixels as `screenshot`'s whole frame.
  std::string shownScreenshot;
  // With --script: the game's random draws as the headless runner's --seed makes them, so
  // the same script and seed give the same run in the window and in the runner.
  std::optional<std::uint64_t> seed;
  // A live game closes itself after this many seconds, as closing the window does (0: never).
  double quitAfterSeconds = 0;
  // The most it may be: about 31 years, whose ticks of the performance counter (a
  // nanosecond each where it is finest) still fit its 64 bits.
  static constexpr double kMostQuitAfterSeconds = 1e9;
  // Print "first-frame WIDTHxHEIGHT" (the window's size) once the game's first frame is shown.
  bool firstFrameLine = false;
  std::string frameLog;  // every step's time, written here when the game ends
  bool listBackups = false;
  std::string restoreBackup;  // hour, day, week or a backup's file name
  bool help = false;
  bool version = false;
};

// False, with the reason in `error`, for a command line that cannot be read.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

inline constexpr const char* kUsage =
    "usage: orvanelle [--save-dir DIR] [--assets DIR]\n"
    "                 [--script FILE [--seed N] [--screenshot FILE] [--shown-screenshot FILE]]\n"
    "                 [--quit-after SECONDS] [--first-frame-line] [--frame-log FILE]\n"
    "       orvanelle [--save-dir DIR] --list-backups | --restore-backup WHEN\n";

// --help; the manual page (orvanelle(6)) says the same at more length.
inline constexpr const char* kHelp =
    "usage: orvanelle [OPTION]...\n"
    "An idle money-collecting game, in Korean, with amounts in won.\n"
    "\n"
    "  --save-dir DIR        keep the save file orvanelle.ini in DIR (default:\n"
    "                        $XDG_DATA_HOME/Vantorek/Orvanelle, else\n"
    "                        ~/.local/share/Vantorek/Orvanelle)\n"
    "  --assets DIR          draw the images in DIR or DIR/images (default: the\n"
    "                        installed ones, found from the program's own place)\n"
    "  --script FILE         play a headless-runner script in the window (-: standard input)\n"
    "  --seed N              with --script: fix the random draws, as the headless runner's\n"
    "                        --seed does (N: a whole number from 0 to 2^64 - 1)\n"
    "  --screenshot FILE     with --script: the last frame as a PNG once the script ends\n"
    "  --shown-screenshot FILE  with --script: what the window shows then, as a PNG\n"
    "  --quit-after SECONDS  close the game after SECONDS, as closing the window does\n"
    "  --first-frame-line    print \"first-frame WIDTHxHEIGHT\" once the first frame shows\n"
    "  --frame-log FILE      write every step's time to FILE when the game ends\n"
    "  --list-backups        list the save's backups: kind, when made, the purse\n"
    "  --restore-backup WHEN bring a backup back as the save (WHEN: hour, day, week\n"
    "                        or a backup's file name); the save it replaces is kept\n"
    "                        as a before-restore backup\n"
    "  -h, --help            show this help and exit\n"
    "  --version             show the version and exit\n";

}  // namespace orv::desktop
