// orvanelle [--save-dir DIR] [--assets DIR] [--script FILE [--seed N] [--screenshot FILE]
//           [--shown-screenshot FILE]]
//           [--quit-after SECONDS] [--first-frame-line] [--frame-log FILE]
// orvanelle [--save-dir DIR] --list-backups | --restore-backup WHEN
// orvanelle --help | --version
// The game in a desktop window.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/native/SaveGuard.hpp"
#include "platform/native/ScriptInput.hpp"
#include "platform/native/StopSignals.hpp"
#include "platform/sdl/BackupCommands.hpp"
#include "platform/sdl/FrameLog.hpp"
#include "platform/sdl/ImageRaster.hpp"
#include "platform/sdl/NoDisplay.hpp"
#include "platform/sdl/Options.hpp"
#include "platform/sdl/Paths.hpp"
#include "platform/sdl/SdlApp.hpp"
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
  if (options.listBackups || !options.restoreBackup.empty()) {
    const auto saves = saveFolder(options.saveDir, error);
    if (!saves) return fail(error, 2);
    if (options.listBackups) return listBackupsCommand(*saves, std::cout);
    return restoreBackupCommand(*saves, options.restoreBackup, std::cout, std::cerr);
  }

  const auto images = imagesFolder(options.assetsDir);
  if (!images) {
    if (!options.assetsDir.empty()) return fail("no folder " + options.assetsDir, 2);
    return fail("the game's images are not installed beside the program; give --assets DIR", 2);
  }
  const FontFiles fonts = findFonts();
  if (fonts.regular.empty()) std::cerr << "orvanelle: NanumGothic not found; texts are not drawn\n";

  std::unique_ptr<orv::ScriptInput> scriptInput;
  if (!options.script.empty()) {
    scriptInput = orv::ScriptInput::open(options.script, error);
    if (!scriptInput) return fail(error, 2);
  }

  // Every signal that would end the game is caught here, SDL's own handlers too, so that
  // each of them saves (see StopSignals.hpp).
  orv::catchStopSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Orvanelle");
  // The save folder is looked at before any window opens: a game turned away shows none.
  const auto saves = saveFolder(options.saveDir, error);
  if (!saves) return fail(error, 2);
  orv::SaveGuard guard(*saves);
  if (!guard.message().empty()) std::cerr << "orvanelle: " << guard.message() << "\n";
  if (!guard.mayPlay()) {
    // Without a display there is no box: the line above says it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvanelle", guard.message().c_str(), nullptr);
    return 1;
  }

  // An idle game is often left open: the desktop's screen saver still comes.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The audio subsystem opens on its own later: the game runs without sound too.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(std::string("cannot start SDL: ") + SDL_GetError(), 1);
  }
  const std::string noDisplay =
      noDisplayMessage(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"));
  if (!noDisplay.empty()) {
    SDL_Quit();
    return fail(noDisplay, 1);
  }
  IMG_Init(IMG_INIT_PNG);
  const bool texts = TTF_Init() == 0;
  if (!texts) std::cerr << "orvanelle: no texts: " << TTF_GetError() << "\n";

  // The icon, the first screen's images, the texts' fonts and the banner's words are made on
  // other threads while the window opens.
  std::future<SDL_Surface*> icon =
      std::async(std::launch::async, [folder = *images] { return drawWindowIcon(folder); });
  ImageRaster raster(*images, kImageWorkers);
  const double scale = SdlWindow::expectedScale();
  // The first frame's images are the same at every level but for the level's picture, so
  // a new game's stand for the save not read yet; the picture comes with the first frame.
  const orv::HaveReady opening = orv::haveReady(orv::GameState{});
  for (std::size_t i = 0; i < opening.firstFrame; ++i) {
    raster.request({opening.images[i].sprite, opening.images[i].frame, scale});
  }
  std::future<TextsAhead> textsAhead;
  if (texts && !fonts.regular.empty()) {
    textsAhead = makeTextsAhead(fonts, scale, SdlApp::bannerWidth(scale));
  }

  int code = 1;
  if (std::unique_ptr<SdlWindow> window = SdlWindow::open(error)) {
#if defined(__GLIBC__)
    // From here on, the large blocks the game takes for a while (an image's pixels, a
    // texture, a track's samples and its synthesis) go back to the system when freed. By
    // default the allocator raises this threshold to the largest block freed so far, after
    // which such blocks come from its heaps and stay counted there, holes and all. Not
    // before the window: the graphics driver's start-up would take longer.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    showWindowIcon(window->window(), icon.get());
    // The bars' colour at once, while the first frame is made.
    SDL_SetRenderDrawColor(window->renderer(), kBarColour.r, kBarColour.g, kBarColour.b, 255);
    SDL_RenderClear(window->renderer());
    SDL_RenderPresent(window->renderer());
    SdlApp app(*window, *images, fonts, *saves, &raster, std::move(textsAhead), &guard.lock());
    FrameLog log(SDL_GetPerformanceFrequency());
    app.measure(options.quitAfterSeconds, options.firstFrameLine,
                options.frameLog.empty() ? nullptr : &log);
    if (options.script.empty()) {
      code = app.runLive();
    } else {
      std::istream script(scriptInput.get());
      code = app.runScript(script, options.screenshot, options.shownScreenshot, options.seed);
    }
    if (!options.frameLog.empty() && !log.write(options.frameLog)) {
      std::cerr << "orvanelle: cannot write the frame log " << options.frameLog << "\n";
      if (code == 0) code = 1;
    }
  } else {
    std::cerr << "orvanelle: " << error << "\n";
    SDL_FreeSurface(icon.get());
    if (textsAhead.valid()) {
      TextsAhead made = textsAhead.get();
      freeTextsAhead(made);
    }
  }
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return code;
}
