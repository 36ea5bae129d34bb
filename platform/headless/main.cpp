// orvanelle-headless [--save-dir DIR] [--seed N] [SCRIPT]
// The game on the recording platform, driven by a script (or standard input).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

#include "Orvanelle.hpp"
#include "platform/common/RecordingPlatform.hpp"
#include "platform/common/ScriptRunner.hpp"
#include "platform/native/FileStorage.hpp"

namespace {

int usage(const char* message) {
  std::cerr << "orvanelle-headless: " << message << "\n"
            << "usage: orvanelle-headless [--save-dir DIR] [--seed N] [SCRIPT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string saveDir;
  std::optional<std::uint64_t> seed;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--save-dir" && i + 1 < argc) {
      saveDir = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      const std::string text = argv[++i];
      const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0') return usage("--seed needs a whole number");
      seed = value;
    } else if (arg.starts_with("--")) {
      return usage(("unknown option " + arg).c_str());
    } else if (scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return usage("only one script");
    }
  }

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

  std::ifstream file;
  if (!scriptPath.empty()) {
    file.open(scriptPath);
    if (!file) return usage(("cannot read " + scriptPath).c_str());
  }
  std::istream& script = scriptPath.empty() ? std::cin : file;

  orv::FileStorage storage(saveDir);
  orv::RecordingPlatform host(storage, seed);
  const std::uint64_t firstSeed = seed ? *seed : std::random_device{}();
  orv::Game game(host.platform, firstSeed);
  game.start();

  orv::ScriptRunner runner(game, host);
  const int code = runner.run(script, std::cout, std::cerr);

  if (ownFolder) {
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
  }
  return code;
}
