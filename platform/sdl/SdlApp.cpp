#include "platform/sdl/SdlApp.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>

#include "platform/common/RecordingPlatform.hpp"
#include "platform/common/ScriptRunner.hpp"
#include "platform/common/StepClock.hpp"
#include "platform/native/BackupRestart.hpp"
#include "platform/native/StopSignals.hpp"

namespace orv::desktop {
namespace {

constexpr std::string_view kSaveFailedNotice = "진행 상황이 저장되지 않고 있습니다";

}  // namespace

SdlApp::SdlApp(SdlWindow& window, const std::string& imagesFolder, const FontFiles& fonts,
               const std::string& saveFolder, ImageRaster* raster,
               std::future<TextsAhead> textsAhead, SaveLock* saveLock)
    : window_(window),
      graphics_(window.renderer(), imagesFolder, fonts, raster, std::move(textsAhead),
                /*paintsPlaces=*/true),
      file_(saveFolder, saveLock),
      storage_(file_, file_.path(), std::cerr),
      saveFolder_(saveFolder) {
  // The banner's picture is rasterized on another thread while the game starts and draws
  // its first frame.
  const Letterbox& box = window.letterbox();
  banner_.setDisplay(box.outputWidth, box.outputHeight, bannerDensity(box.scale));
  graphics_.prepareBanner(banner_.width(), banner_.height());
  file_.keepBackups();
}

int SdlApp::bannerWidth(double scale) {
  // As drawBanner's panel is: a float, rounded.
  const auto width = static_cast<float>(BannerStandIn::kWidthPoints * bannerDensity(scale));
  return std::max(1, static_cast<int>(std::lround(width)));
}

// [SECTION] Events -------------------------------------------------------------------------

bool SdlApp::onGame(Point p) const {
  if (!Letterbox::insideLayout(p)) return false;
  const Point d = window_.letterbox().toDisplay(p.x, p.y);
  return !banner_.covers(d.x, d.y);
}

void SdlApp::handleInput(const SDL_Event& e) {
  // The backups list and its button take their presses before the game does.
  const auto note = [this](BackupsList::Act act) {
    if (act != BackupsList::Act::none) backupsAct_ = act;
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen's fingers come as finger events; SDL's mouse copies of them are not
      // a second pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        const Point p = window_.mouseToLayout(e.button.x, e.button.y);
        if (backups_.pointerDown(TouchInput::kMouse, p)) break;
        if (onGame(p)) input_.pointerDown(TouchInput::kMouse, p.x, p.y);
      } else {
        backups_.pointerMove(TouchInput::kMouse, window_.mouseToLayout(e.button.x, e.button.y));
        note(backups_.pointerUp(TouchInput::kMouse));
        input_.pointerUp(TouchInput::kMouse);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        const Point p = window_.mouseToLayout(e.motion.x, e.motion.y);
        backups_.pointerMove(TouchInput::kMouse, p);
        input_.pointerMove(TouchInput::kMouse, p.x, p.y);
      }
      break;
    case SDL_FINGERDOWN: {
      const Point p = window_.fingerToLayout(e.tfinger.x, e.tfinger.y);
      if (backups_.pointerDown(e.tfinger.fingerId, p)) break;
      if (onGame(p)) input_.pointerDown(e.tfinger.fingerId, p.x, p.y);
      break;
    }
    case SDL_FINGERMOTION: {
      const Point p = window_.fingerToLayout(e.tfinger.x, e.tfinger.y);
      backups_.pointerMove(e.tfinger.fingerId, p);
      input_.pointerMove(e.tfinger.fingerId, p.x, p.y);
      break;
    }
    case SDL_FINGERUP:
      backups_.pointerMove(e.tfinger.fingerId, window_.fingerToLayout(e.tfinger.x, e.tfinger.y));
      note(backups_.pointerUp(e.tfinger.fingerId));
      input_.pointerUp(e.tfinger.fingerId);
      break;
    case SDL_KEYDOWN: {
      // An open backups list takes every key; otherwise the keys are the game's.
      BackupsList::Act act = BackupsList::Act::none;
      if (e.key.repeat == 0 && backups_.key(e.key.keysym.sym, act)) {
        note(act);
        break;
      }
      handleKey(e.key);
      break;
    }
    case SDL_WINDOWEVENT:
      // Whatever was held when the window lost the pointer is let go.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.releaseAll();
        backups_.releaseAll();
      }
      break;
    default:
      break;
  }
}

// The back key as ever; Tab, Shift+Tab and the arrows move the game's focus (held, they
// repeat), Enter and Space press the focused place (once a press).
void SdlApp::handleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      if (key.repeat == 0) input_.backKey();
      break;
    case SDLK_TAB:
      input_.focusKey((key.keysym.mod & KMOD_SHIFT) != 0 ? -1 : 1);
      break;
    case SDLK_RIGHT:
    case SDLK_DOWN:
      input_.focusKey(1);
      break;
    case SDLK_LEFT:
    case SDLK_UP:
      input_.focusKey(-1);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      if (key.repeat == 0) input_.activateKey();
      break;
    default:
      break;
  }
}

void SdlApp::noteWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      shown_.forget();
      break;
    default:
      break;
  }
}

bool SdlApp::pumpEvents(bool live) {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT) noteWindowEvent(e.window);
    // The renderer lost what its textures held, the canvas with the frame on screen too.
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) shown_.forget();
    if (live) handleInput(e);
  }
  return open;
}

// [SECTION] Steps --------------------------------------------------------------------------

void SdlApp::step(Game& game, const InputFrame& input, bool render) {
  const std::uint64_t start = log_ != nullptr ? SDL_GetPerformanceCounter() : 0;
  window_.refresh();
  const Letterbox& box = window_.letterbox();
  banner_.setDisplay(box.outputWidth, box.outputHeight, bannerDensity(box.scale));
  audio_.update();
  // A script's steps are recorded by its host, which began the step.
  if (live_) liveFrame_.beginStep();
  game.step(input);
  const BannerRect rect = banner_.rect();
  const BannerRect* banner = banner_.placed() ? &rect : nullptr;
  // A live window draws only a frame that differs from the one it shows; a script's every
  // step is drawn (and timed, for ./bench), its unchanged places kept.
  if (live_) {
    backups_.setOnSettings(!game.ended() && game.world().screenName() == "room_other");
    if (backups_.takeChanged()) repaintWhole();
    render = render && (graphics_.settling() || shown_.differs(*frame_, box, banner) ||
                        storage_.failing() != noticeShown_);
  }
  if (render) {
    // Only the places that changed since the frame on screen are painted again.
    graphics_.startFrame(box);
    graphics_.prepare(*frame_);
    const bool sameOverlay = shown_.sameSetting(box, banner) && storage_.failing() == noticeShown_;
    if (!graphics_.changedPlaces(shown_.shown(), *frame_, banner, sameOverlay, places_)) {
      places_.assign(1, graphics_.wholeOutput());
    }
    for (const PixelRect& place : places_) {
      graphics_.beginPlace(place);
      frame_->replay(graphics_);
      drawOverlay();
    }
    graphics_.present();
    shown_.keep(*frame_, box, banner);
    noticeShown_ = storage_.failing();
  }
  if (log_ != nullptr) log_->add(start, SDL_GetPerformanceCounter(), render);
  if (render && firstFrameLine_ && !firstFrameShown_) {
    firstFrameShown_ = true;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.window(), &w, &h);
    std::cout << "first-frame " << w << "x" << h << std::endl;
  }
  graphics_.takeImagesAhead();
}

void SdlApp::drawOverlay() {
  if (live_) backups_.draw(graphics_);
  if (banner_.placed()) graphics_.drawBanner(banner_.rect());
  if (storage_.failing()) graphics_.drawNotice(kSaveFailedNotice);
}

void SdlApp::showQuestion(const QuestionPanel& panel) {
  window_.refresh();
  const Letterbox& box = window_.letterbox();
  banner_.setDisplay(box.outputWidth, box.outputHeight, bannerDensity(box.scale));
  graphics_.beginFrame(box);
  shown_.replay(graphics_);
  drawOverlay();
  graphics_.drawVeil(
      {QuestionPanel::kVeilRed, QuestionPanel::kVeilGreen, QuestionPanel::kVeilBlue, 255},
      QuestionPanel::kVeilOpacity);
  panel.draw(graphics_);
  graphics_.present();
  // What the window shows is the panel: the next step's frame is drawn whatever it holds.
  repaintWhole();
}

void SdlApp::actOnBackups(std::optional<Game>& game, Platform& platform) {
  const BackupsList::Act act = backupsAct_;
  backupsAct_ = BackupsList::Act::none;
  switch (act) {
    case BackupsList::Act::open:
      if (backups_.buttonShown()) backups_.open(backupRows(listBackups(saveFolder_)));
      break;
    case BackupsList::Act::close:
      backups_.close();
      break;
    case BackupsList::Act::choose: {
      const BackupRow* row = backups_.chosen();
      if (row == nullptr) break;
      const std::string name = row->name;
      // No keeps everything as it is; the window closed meanwhile answers no too.
      if (!question_.ask(BackupsList::kQuestion) || question_.closed()) break;
      std::string error;
      if (!restartFromBackup(game, platform, saveFolder_, file_, name, std::random_device{}(),
                             systemNow, error)) {
        std::cerr << "orvanelle: " << error << "\n";
        backups_.open(backupRows(listBackups(saveFolder_)));
        backups_.sayFailed();
        break;
      }
      // A new game from the restored save, as at a start: its own images ahead.
      backups_.close();
      input_.releaseAll();
      graphics_.haveReady(game->haveReady());
      break;
    }
    case BackupsList::Act::none:
      break;
  }
  if (backups_.takeChanged()) repaintWhole();
}

int SdlApp::runLive() {
  live_ = true;
  frame_ = &liveFrame_;
  Platform platform{liveFrame_, audio_, storage_, question_, window_, banner_, system_};
  window_.refresh();
  banner_.setDisplay(window_.width(), window_.height(), bannerDensity(window_.letterbox().scale));
  // Bringing a backup back starts a new game from it in this one's place.
  std::optional<Game> game;
  game.emplace(platform, std::random_device{}());
  game->start();
  graphics_.haveReady(game->haveReady());

  StepClock clock(SDL_GetPerformanceFrequency(), kStepsPerSecond, kMostCatchUpSteps);
  const std::uint64_t started = SDL_GetPerformanceCounter();
  // Ticks past the counter's range (a coarse counter, a huge --quit-after) never come.
  const double quitTicks = quitAfterSeconds_ * static_cast<double>(SDL_GetPerformanceFrequency());
  const double ticksLeft = static_cast<double>(UINT64_MAX - started);
  const std::uint64_t quitAt = quitAfterSeconds_ <= 0 || quitTicks >= ticksLeft
                                   ? 0
                                   : started + static_cast<std::uint64_t>(quitTicks);
  clock.start(started);
  for (;;) {
    if (!pumpEvents(true) || question_.closed() || stopSignal() != 0 ||
        (quitAt != 0 && SDL_GetPerformanceCounter() >= quitAt)) {
      // Closing the window is the system's own way out, which the game never sees: save
      // once so that it loses nothing. So is a signal (the session ends, kill, Ctrl-C). A
      // measured run's end is a close.
      game->suspend();
      return 0;
    }
    if (backupsAct_ != BackupsList::Act::none) {
      actOnBackups(game, platform);
      if (question_.closed()) continue;
    }
    // Late steps after a stall run unrendered but the last; a hidden window renders none,
    // while the game keeps its time.
    const int due = clock.due(SDL_GetPerformanceCounter());
    for (int i = 0; i < due && !question_.closed(); ++i) {
      step(*game, input_.takeFrame(), i == due - 1 && window_.showing());
      if (game->ended()) return 0;
    }
    const std::uint32_t wait = clock.millisUntilNext(SDL_GetPerformanceCounter());
    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
  }
}

// [SECTION] Scripts ------------------------------------------------------------------------

int SdlApp::runScript(std::istream& script, const std::string& screenshot,
                      const std::string& shownScreenshot, std::optional<std::uint64_t> seed) {
  // The host records the draws, and each step paints them as the live window does. Seeded,
  // the recording platform's own system gives the entropy, as in the headless runner.
  RecordingPlatform host(storage_, seed,
                         {nullptr, &audio_, &window_, &banner_, seed ? nullptr : &system_});
  frame_ = &host.graphics;
  window_.refresh();
  banner_.setDisplay(window_.width(), window_.height(), bannerDensity(window_.letterbox().scale));
  Game game(host.platform, seed ? *seed : std::random_device{}());
  game.start();
  graphics_.haveReady(game.haveReady());

  ScriptRunner runner(game, host, [&](const InputFrame& input) {
    pumpEvents(false);  // keeps the window answering; the script is the only input
    host.beginStep();
    step(game, input, window_.showing());
  });
  runner.stopWhen([] { return stopSignal() != 0 ? stoppedExitCode() : 0; });
  const int code = runner.run(script, std::cout, std::cerr);
  if (stopSignal() != 0) {
    game.suspend();
    return stoppedExitCode();
  }
  if (code != 0) return code;
  if (!shownScreenshot.empty() && !graphics_.writeShownScreenshot(shownScreenshot)) {
    std::cerr << "orvanelle: cannot write the screenshot " << shownScreenshot << ": "
              << SDL_GetError() << "\n";
    return 1;
  }
  if (screenshot.empty()) return 0;

  // The last step's frame again, drawn from its record, and read back before it is shown.
  window_.refresh();
  graphics_.beginFrame(window_.letterbox());
  host.graphics.replay(graphics_);
  drawOverlay();
  const bool written = graphics_.writeScreenshot(screenshot);
  graphics_.present();
  if (!written) {
    std::cerr << "orvanelle: cannot write the screenshot " << screenshot << ": " << SDL_GetError()
              << "\n";
    return 1;
  }
  return 0;
}

}  // namespace orv::desktop
