#include "platform/sdl/Options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace orv::desktop {

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  std::string quitAfter;
  std::string seed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string* value = nullptr;
    if (arg == "--save-dir") {
      value = &options.saveDir;
    } else if (arg == "--assets") {
      value = &options.assetsDir;
    } else if (arg == "--script") {
      value = &options.script;
    } else if (arg == "--screenshot") {
      value = &options.screenshot;
    } else if (arg == "--shown-screenshot") {
      value = &options.shownScreenshot;
    } else if (arg == "--quit-after") {
      value = &quitAfter;
    } else if (arg == "--seed") {
      value = &seed;
    } else if (arg == "--frame-log") {
      value = &options.frameLog;
    } else if (arg == "--restore-backup") {
      value = &options.restoreBackup;
    } else if (arg == "--list-backups") {
      options.listBackups = true;
      continue;
    } else if (arg == "--first-frame-line") {
      options.firstFrameLine = true;
      continue;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    } else if (arg == "--version") {
      options.version = true;
      continue;
    } else {
      error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
      error = arg + " needs a value";
      return false;
    }
    *value = argv[++i];
  }
  if (!quitAfter.empty()) {
    char* end = nullptr;
    const double seconds = std::strtod(quitAfter.c_str(), &end);
    if (end == quitAfter.c_str() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 ||
        seconds > Options::kMostQuitAfterSeconds) {
      error = "--quit-after takes a number of seconds above 0 and at most 1e9, not " + quitAfter;
      return false;
    }
    options.quitAfterSeconds = seconds;
  }
  if (!seed.empty()) {
    // As the headless runner reads it: digits only, no sign, no spaces, at most 2^64 - 1.
    std::uint64_t value = 0;
    const auto r = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (r.ec != std::errc() || r.ptr != seed.data() + seed.size()) {
      error = "--seed needs a whole number from 0 to 18446744073709551615, not " + seed;
      return false;
    }
    if (options.script.empty()) {
      error = "--seed is for a --script run; give both";
      return false;
    }
    options.seed = value;
  }
  if (options.listBackups && !options.restoreBackup.empty()) {
    error = "--list-backups and --restore-backup go one at a time";
    return false;
  }
  if (!options.screenshot.empty() && options.script.empty()) {
    error = "--screenshot is taken when a --script ends; give both";
    return false;
  }
  if (!options.shownScreenshot.empty() && options.script.empty()) {
    error = "--shown-screenshot is taken when a --script ends; give both";
    return false;
  }
  return true;
}

}  // namespace orv::desktop
