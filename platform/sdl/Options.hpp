#pragma once
// The desktop program's command line:
//   orvanelle [--save-dir DIR] [--assets DIR] [--script FILE [--screenshot FILE]]
//             [--quit-after SECONDS] [--first-frame-line] [--frame-log FILE]
// The last three are for measuring the game (./benchmark).

#include <string>

namespace orv::desktop {

struct Options {
  std::string saveDir;     // empty: the user's data folder
  std::string assetsDir;   // empty: beside the program, else the source tree
  std::string script;      // a script to run against the window ("-": standard input)
  std::string screenshot;  // a PNG of the last frame, written when the script has run
  // A live game closes itself after this many seconds, as closing the window does (0: never).
  double quitAfterSeconds = 0;
  // The most it may be: about 31 years, whose ticks of the performance counter (a
  // nanosecond each where it is finest) still fit its 64 bits.
  static constexpr double kMostQuitAfterSeconds = 1e9;
  // Print "first-frame WIDTHxHEIGHT" (the window's size) once the game's first frame is shown.
  bool firstFrameLine = false;
  std::string frameLog;  // every step's time, written here when the game ends
  bool help = false;
};

// False, with the reason in `error`, for a command line that cannot be read.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

inline constexpr const char* kUsage =
    "usage: orvanelle [--save-dir DIR] [--assets DIR] [--script FILE [--screenshot FILE]]\n"
    "                 [--quit-after SECONDS] [--first-frame-line] [--frame-log FILE]\n";

}  // namespace orv::desktop
