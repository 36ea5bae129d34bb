// orvanelle-headless [--save-dir DIR] [--seed N] [SCRIPT]
// orvanelle-headless --help
// The game on the recording platform, driven by a script (or standard input).

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

#include "Orvanelle.hpp"
#include "platform/common/RecordingPlatform.hpp"
#include "platform/common/ScriptRunner.hpp"
#include "platform/native/FileStorage.hpp"
#include "platform/native/SaveGuard.hpp"
#include "platform/native/ScriptInput.hpp"
#include "platform/native/StopSignals.hpp"

namespace {

// Gives back 2 so that a caller can write `return usage(...)`. A script that won't open and a
// temporary folder that can't be made end this way too.
int usage(const char* message) {
  std::cerr << "orvanelle-headless: " << message << "\n"
            << "usage: orvanelle-headless [--save-dir DIR] [--seed N] [SCRIPT]\n";
  return 2;
}

constexpr const char* kHelp =
    "usage: orvanelle-headless [--save-dir DIR] [--seed N] [SCRIPT]\n"
    "The game without a window, driven by SCRIPT (default: standard input), one command a\n"
    "line (step, tap, press, release, back, answer, rig, set, get, state, room, texts,\n"
    "images, entities, sounds, questions, ended).\n"
    "\n"
    "  --save-dir DIR  keep the save file orvanelle.ini in DIR (default: a temporary\n"
    "                  folder of its own, removed when the run ends)\n"
    "  --seed N        fix the game's random source, so that a run repeats\n"
    "  --help          show this help and exit\n"
    "\n"
    "The game saves when it would anywhere: at start, every 4 seconds of game time (120\n"
    "steps), after a purchase, when a screen is left by its exit button or the back key,\n"
    "and when a signal stops the run. The end of the script is not a save: what the last\n"
    "steps did since the game last saved is not written. A script that must keep it ends\n"
    "with a step past the next autosave, or with the back key.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string saveDir;
  std::optional<std::uint64_t> seed;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << kHelp;
      return 0;
    }
    if (arg == "--save-dir" && i + 1 < argc) {
      saveDir = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      // Digits only: no sign, no spaces, nothing past 2^64 - 1.
      const std::string_view text = argv[++i];
      std::uint64_t value = 0;
      const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        return usage("--seed needs a whole number from 0 to 18446744073709551615");
      }
      seed = value;
    } else if (arg.starts_with("--")) {
      return usage(("unknown option " + arg).c_str());
    } else if (scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return usage("only one script");
    }
  }

  orv::catchStopSignals();
  std::string error;
  const std::unique_ptr<orv::ScriptInput> scriptInput = orv::ScriptInput::open(scriptPath, error);
  if (!scriptInput) return usage(error.c_str());
  std::istream script(scriptInput.get());

  // Without --save-dir, a fresh folder of its own that goes when the run ends.
  bool ownFolder = false;
  if (saveDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanelle-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return usage("cannot make a temporary folder");
    saveDir = pattern;
    ownFolder = true;
  } else {
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
  }

  orv::SaveGuard guard(saveDir);
  if (!guard.message().empty()) std::cerr << "orvanelle-headless: " << guard.message() << "\n";
  if (!guard.mayPlay()) return 1;

  orv::FileStorage storage(saveDir, &guard.lock());
  storage.keepBackups();
  orv::RecordingPlatform host(storage, seed);
  const std::uint64_t firstSeed = seed ? *seed : std::random_device{}();
  orv::Game game(host.platform, firstSeed);
  game.start();

  orv::ScriptRunner runner(game, host);
  runner.stopWhen([] { return orv::stopSignal() != 0 ? orv::stoppedExitCode() : 0; });
  int code = runner.run(script, std::cout, std::cerr);
  if (orv::stopSignal() != 0) {
    game.suspend();
    code = orv::stoppedExitCode();
  }

  if (ownFolder) {
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
  }
  return code;
}
