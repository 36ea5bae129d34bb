// orvanelle [--save-dir DIR] [--assets DIR] [--script FILE [--screenshot FILE]]
//           [--quit-after SECONDS] [--first-frame-line] [--frame-log FILE]
// orvanelle --help | --version
// The game in a desktop window.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <future>
#include <iostream>
#include <memory>

#include "platform/sdl/FrameLog.hpp"
#include "platform/sdl/Frontend.hpp"
#include "platform/sdl/ImageRaster.hpp"
#include "platform/sdl/Options.hpp"
#include "platform/sdl/Paths.hpp"
#include "platform/sdl/ScreenImages.hpp"
#include "platform/sdl/WindowIcon.hpp"

namespace {

// Threads that rasterize images: the first screen's few large ones at once, without taking
// every core of a small machine.
constexpr int kImageWorkers = 3;

int fail(const std::string& message, int code) {
  std::cerr << "orvanelle: " << message << "\n";
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orv::desktop;
  Options options;
  std::string error;
  if (!parseOptions(argc, argv, options, error)) {
    std::cerr << "orvanelle: " << error << "\n" << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kHelp;
    return 0;
  }
  if (options.version) {
    std::cout << "orvanelle " << ORVANELLE_VERSION << "\n";
    return 0;
  }

  const auto images = imagesFolder(options.assetsDir);
  if (!images) {
    if (!options.assetsDir.empty()) return fail("no folder " + options.assetsDir, 2);
    return fail("the game's images are not installed beside the program; give --assets DIR", 2);
  }
  const FontFiles fonts = findFonts();
  if (fonts.regular.empty()) std::cerr << "orvanelle: NanumGothic not found; texts are not drawn\n";

  std::ifstream scriptFile;
  if (!options.script.empty() && options.script != "-") {
    scriptFile.open(options.script);
    if (!scriptFile) return fail("cannot read " + options.script, 2);
  }

  SDL_SetHint(SDL_HINT_APP_NAME, "Orvanelle");
  // An idle game is often left open: the desktop's screen saver still comes.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The audio subsystem opens on its own later: the game runs without sound too.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(std::string("cannot start SDL: ") + SDL_GetError(), 1);
  }
  const auto saves = saveFolder(options.saveDir, error);
  if (!saves) {
    SDL_Quit();
    return fail(error, 2);
  }
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) std::cerr << "orvanelle: no texts: " << TTF_GetError() << "\n";

  // The icon and the first screen's images are rasterized on other threads while the window
  // opens.
  std::future<SDL_Surface*> icon =
      std::async(std::launch::async, [folder = *images] { return drawWindowIcon(folder); });
  ImageRaster raster(*images, kImageWorkers);
  const double scale = SdlWindow::expectedScale();
  for (std::size_t i = 0; i < kFirstScreenImages; ++i) {
    raster.request({kScreenImages[i].sprite, kScreenImages[i].frame, scale});
  }

  int code = 1;
  if (std::unique_ptr<SdlWindow> window = SdlWindow::open(error)) {
    showWindowIcon(window->window(), icon.get());
    // The bars' colour at once, while the first frame is made.
    SDL_SetRenderDrawColor(window->renderer(), kBarColour.r, kBarColour.g, kBarColour.b, 255);
    SDL_RenderClear(window->renderer());
    SDL_RenderPresent(window->renderer());
    Frontend frontend(*window, *images, fonts, *saves, &raster);
    FrameLog log(SDL_GetPerformanceFrequency());
    frontend.measure(options.quitAfterSeconds, options.firstFrameLine,
                     options.frameLog.empty() ? nullptr : &log);
    if (options.script.empty()) {
      code = frontend.runLive();
    } else {
      std::istream& script = options.script == "-" ? std::cin : scriptFile;
      code = frontend.runScript(script, options.screenshot);
    }
    if (!options.frameLog.empty() && !log.write(options.frameLog)) {
      std::cerr << "orvanelle: cannot write the frame log " << options.frameLog << "\n";
      if (code == 0) code = 1;
    }
  } else {
    std::cerr << "orvanelle: " << error << "\n";
    SDL_FreeSurface(icon.get());
  }
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return code;
}
