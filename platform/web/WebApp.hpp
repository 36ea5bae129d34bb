#pragma once
// The game on the browser services. The page's loop (site/js/page.js) owns the clock: it
// calls runSteps with the number of steps that real time asks for, and renderSound when a
// sound's samples are wanted.

#include <cstdint>

#include "Orvanelle.hpp"
#include "platform/web/WebServices.hpp"

namespace orv {

class WebApp {
 public:
  // Sounds are rendered at this rate; Web Audio resamples them to the device's. Enough for
  // a phone's speaker, and a third less memory per second of music than 48 kHz.
  static constexpr int kSampleRate = 32000;

  explicit WebApp(std::uint64_t seed);

  // Renders the effects (short), then runs the boot screen; the play screen follows.
  void start();

  // Runs `steps` steps; only the last one draws, so a catch-up after a stall paints once.
  // False once the game has ended.
  bool runSteps(int steps);

  // Renders the sound's samples and hands them to the page. (The page renders music in a
  // worker of its own; this is for the effects and for browsers without workers.)
  void renderSound(SoundId sound);

  const Game& game() const { return game_; }
  GameState& state() { return game_.state(); }

 private:
  InputFrame takeInput();
  // Renders the next effect not yet rendered, if any: one a frame, so none delays a frame.
  void renderNextEffect();

  WebGraphics graphics_;
  WebAudio audio_;
  WebStorage storage_;
  WebQuestion question_;
  WebDisplay display_;
  WebBanner banner_;
  WebSystem system_;
  Platform platform_;
  Game game_;
  std::size_t nextEffect_ = 0;  // the effects before this are rendered
};

}  // namespace orv
