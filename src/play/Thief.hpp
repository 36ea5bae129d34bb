#pragma once
// The thief: he runs in from the right along the ground line, takes 15 taps' worth from
// the purse as he arrives, and gives it all back (once) to a tap on him. Caught, he stops
// a step later and goes 45 steps after that; never caught, he goes 210 steps after his
// arrival with the money. His bubble goes with him.

#include "game/GameEntity.hpp"

namespace orv {

class Thief : public GameEntity {
 public:
  static constexpr std::string_view kKind = "thief";
  static constexpr double kRunSpeed = 12;      // layout pixels per step, leftward
  static constexpr double kFrameSpeed = 0.12;  // frames of his run per step
  static constexpr double kStolenTaps = 15;    // he takes money x this
  static constexpr int kRefundPopups = 15;
  static constexpr int kLifeSteps = 210;      // 7 s when not caught
  static constexpr int kStopSteps = 1;        // from the catch to the stop
  static constexpr int kAfterStopSteps = 45;  // 1.5 s standing caught

  explicit Thief(GameState& gs);

 protected:
  void onCreate() override;
  void onTimer(int timer) override;
  void onTap(int point) override;
  // His image's bounds, but only on the screen: once he has run past the left edge he is
  // out of reach, also for a touch in a letterbox margin.
  bool hitTest(double px, double py) const override;

 private:
  enum Timer { kStop, kLife };
  void stopRunning();
  void leave();
};

}  // namespace orv
