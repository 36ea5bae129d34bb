#pragma once
// The desktop front end: the game in its window, driven by the player (runLive) or by a
// script (runScript, the automation interface of the headless runner against the real
// window, sound and save file).

#include <cstdint>
#include <future>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/common/BannerStandIn.hpp"
#include "platform/common/FrameMemory.hpp"
#include "platform/common/RecordingGraphics.hpp"
#include "platform/common/TouchInput.hpp"
#include "platform/native/FileStorage.hpp"
#include "platform/sdl/BackupsList.hpp"
#include "platform/sdl/FrameLog.hpp"
#include "platform/sdl/SaveWatch.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlGraphics.hpp"
#include "platform/sdl/SdlServices.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "platform/sdl/TextsAhead.hpp"

namespace orv::desktop {

class SdlApp : private QuestionWindow {
 public:
  // Display pixels a banner point is at the layout's `scale`: two layout pixels, so the
  // banner is as tall on screen as on a phone.
  static double bannerDensity(double scale) { return 2 * scale; }
  // The banner's width in display pixels, as HouseBanner makes it, at that scale.
  static int bannerWidth(double scale);

  // The most late steps run after a stall.
  static constexpr int kMostCatchUpSteps = 5;

  // `raster` (may be nullptr) rasterizes the images on worker threads; it must outlive this.
  // `textsAhead`: the texts' fonts and the banner's words being made meanwhile. `saveLock`
  // (may be nullptr): the lock on the save folder, held while the game saves there; it must
  // outlive this.
  SdlApp(SdlWindow& window, const std::string& imagesFolder, const FontFiles& fonts,
         const std::string& saveFolder, ImageRaster* raster = nullptr,
         std::future<TextsAhead> textsAhead = {}, SaveLock* saveLock = nullptr);

  // For measuring the game (./bench): a live game that closes itself after `seconds` (0:
  // never), a line on standard output once the first frame is shown, and every step's time
  // into `log` (none: nullptr; it must outlive the run).
  void measure(double quitAfterSeconds, bool firstFrameLine, FrameLog* log) {
    quitAfterSeconds_ = quitAfterSeconds;
    firstFrameLine_ = firstFrameLine;
    log_ = log;
  }

  // Until the game ends itself or the window is closed; the exit code.
  int runLive();
  // Every line of `script`, one rendered step per step command, as fast as they render;
  // then, when `shownScreenshot` is not empty, what the window shows as a PNG there (its
  // frames painted in places), and when `screenshot` is not empty, the last frame painted
  // whole. The exit code: 0, 2 for a bad line, 1 when a screenshot cannot be written.
  int runScript(std::istream& script, const std::string& screenshot,
                const std::string& shownScreenshot = {},
                std::optional<std::uint64_t> seed = std::nullopt);

 private:
  // Handles the events waiting; false once the window has been closed. Only a live game
  // takes the player's pointer and keys.
  bool pumpEvents(bool live);
  void handleInput(const SDL_Event& event);
  // A key that went down: the back key, or the keyboard's focus and press.
  void handleKey(const SDL_KeyboardEvent& key);
  // Whether a press at this layout point is the game's: not on the bars around it, and not
  // on the banner, which takes its own presses as a phone's does.
  bool onGame(Point p) const;
  // A window event that leaves what the window shows unknown.
  void noteWindowEvent(const SDL_WindowEvent& event);
  // One step of the game; rendered into the window when `render` (live: when its frame
  // also differs from the one on screen).
  void step(Game& game, const InputFrame& input, bool render);
  void drawOverlay();
  // What the window shows may have changed anywhere: the next frame is painted whole. The
  // one place the window's own lists and buttons ask for that when they change.
  void repaintWhole() { shown_.forget(); }
  // What a press or a key on the backups list asked for, once the events are handled: the
  // list opened or closed, or a copy chosen, asked about, and brought back into `game`.
  void actOnBackups(std::optional<Game>& game, Platform& platform);
  // The yes/no question's window (SdlQuestion): the panel over the frame on screen.
  void showQuestion(const QuestionPanel& panel) override;
  Point mouseToLayout(int x, int y) const override { return window_.mouseToLayout(x, y); }
  Point fingerToLayout(float x, float y) const override { return window_.fingerToLayout(x, y); }
  void questionAnswered() override { input_.releaseAll(); }

  SdlWindow& window_;
  SdlGraphics graphics_;
  SdlAudio audio_;
  FileStorage file_;
  SaveWatch storage_;  // the game saves through this, so the window knows when saves fail
  SdlQuestion question_{*this};
  BannerStandIn banner_;
  SdlSystem system_;
  TouchInput input_;
  // A live game draws into liveFrame_; the window draws it when it differs from shown_.
  bool live_ = false;
  RecordingGraphics liveFrame_;
  const RecordingGraphics* frame_ = &liveFrame_;  // the step's draws: liveFrame_ or a script host's
  FrameMemory shown_;
  std::vector<PixelRect> places_;  // the places of the next frame to paint
  bool noticeShown_ = false;       // the frame on screen shows the save-failed notice
  std::string saveFolder_;
  BackupsList backups_;                                   // on the settings screen of a live game
  BackupsList::Act backupsAct_ = BackupsList::Act::none;  // waiting for actOnBackups

  double quitAfterSeconds_ = 0;
  bool firstFrameLine_ = false;
  bool firstFrameShown_ = false;
  FrameLog* log_ = nullptr;
};

}  // namespace orv::desktop
