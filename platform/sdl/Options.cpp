#include "platform/sdl/Options.hpp"

namespace orv::desktop {

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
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
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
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
  if (!options.screenshot.empty() && options.script.empty()) {
    error = "--screenshot is taken when a --script ends; give both";
    return false;
  }
  return true;
}

}  // namespace orv::desktop
