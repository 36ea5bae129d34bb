#pragma once
// The game on the browser services. The page's animation-frame loop (site/js/page.js) calls
// frame() with the frame's time; the step clock, the touch points and the choice of whether
// the canvas needs painting are the same C++ as the desktop's (platform/common), so the
// page's JavaScript only moves events in and draws what it is told.

#include <cstdint>

#include "Orvanelle.hpp"
#include "platform/common/BannerStandIn.hpp"
#include "platform/common/FrameMemory.hpp"
#include "platform/common/RecordingGraphics.hpp"
#include "platform/common/StepClock.hpp"
#include "platform/common/TouchInput.hpp"
#include "platform/web/WebServices.hpp"

namespace orv {

class WebApp : private QuestionCanvas {
 public:
  // Sounds are rendered at this rate; Web Audio resamples them to the device's. Enough for
  // a phone's speaker, and a third less memory per second of music than 48 kHz.
  static constexpr int kSampleRate = 32000;
  // The most late steps run after a stall (a busy phone, a modal question).
  static constexpr int kMostCatchUpSteps = 5;
  // An animation frame this early still takes its step (microseconds): see StepClock.
  static constexpr std::uint64_t kEarlyMicros = 2000;
  // A touch's step comes up to one 60 Hz frame sooner still, so the tap shows a frame
  // earlier; the steps after it keep their schedule (microseconds).
  static constexpr std::uint64_t kTouchSoonerMicros = 16000;
  // Denser screens are drawn at this density and stretched: at two pixels to one the
  // picture is sharp on a phone, and a 3x phone's canvas and bitmaps would take more than
  // twice the memory and painting.
  static constexpr double kMostDensity = 2;
  // The strip the layout keeps free for the banner under the navigation buttons, layout pixels.
  static constexpr double kBannerStrip = 120;

  explicit WebApp(std::uint64_t seed);

  // Runs the boot screen; the play screen follows. Asks the page to render the effects ahead
  // (it does so after the first frame, off its thread where it can).
  void start();

  // One animation frame at `nowMs` (the page's clock, milliseconds): runs the steps due (at
  // most a few after a stall), and paints the canvas after the last when its picture
  // changed. The steps run, or -1 once the game has ended.
  int frame(double nowMs);
  // The page was hidden or shown again: no steps ran meanwhile and the time away is not
  // caught up; whatever was held is let go.
  void pause();
  // Fits the canvas to the page's view again (whenever the view changes).
  void fitCanvas();

  TouchInput& input() { return input_; }
  // A pointer went down at (x, y) CSS pixels on the canvas shown `width` x `height` CSS
  // pixels; a press on the banner is the banner's.
  void pointerDown(TouchInput::PointerId id, double x, double y, double width, double height);
  void pointerMove(TouchInput::PointerId id, Point p);
  void pointerUp(TouchInput::PointerId id);
  void releaseAll();
  void backKey();
  // While the game waits for the yes/no question: a key's answer (the back key is no), and
  // the panel painted again (a picture it waited for is made).
  void answer(bool yes) { question_.answer(yes); }
  void repaintQuestion();

  // The page may be closed or frozen next: saves as the exit button does (see Game).
  void suspend() { game_.suspend(); }

  // Renders the sound's samples and hands them to the page. (The page renders every sound in
  // a worker of its own; this is for browsers without workers, or when that worker fails.)
  void renderSound(SoundId sound);

  const Game& game() const { return game_; }
  GameState& state() { return game_.state(); }

 private:
  // Fits the display (the game's canvas size and density) to the page's view; whether it
  // changed. The page's canvas follows it with orv_gfx_resize.
  bool fitDisplay();
  // Paints the last step's draws and the banner when they differ from the canvas.
  void paintIfChanged();
  // The banner's place, when it is placed.
  const BannerRect* bannerRect(BannerRect& rect) const;
  void showQuestion(const QuestionPanel& panel) override;
  void questionAnswered() override;

  RecordingGraphics frame_;  // the game draws into this; the canvas gets it when it changed
  FrameMemory painted_;
  WebGraphics canvas_;
  WebAudio audio_;
  WebStorage storage_;
  TouchInput input_;
  WebQuestion question_{*this};
  WebDisplay display_;
  BannerStandIn banner_;
  WebSystem system_;
  StepClock clock_{1000000, kStepsPerSecond, kMostCatchUpSteps, kEarlyMicros};
  bool touchWaiting_ = false;  // a press, a release or the back key no step has taken yet
  Platform platform_;
  Game game_;
};

}  // namespace orv
