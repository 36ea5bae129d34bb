#pragma once
// A short-lived effect: it rises straight up, fades in steps on its own countdown and
// removes itself at the first fade after which its falls add up to 1 (a floating-point
// remainder such as 1 - 5 x 0.2 counts as zero), or at the first fade that takes nothing.
// The first fade comes 5 steps after creation, the next ones every `period` steps.

#include "game/GameEntity.hpp"

namespace orv {

class Effect : public GameEntity {
 public:
  static constexpr int kFirstFade = 5;       // steps
  static constexpr int kEffectDepth = -100;  // over the displays and buttons

  Effect(std::string_view kind, GameState& gs, double rise, int period)
      : GameEntity(kind, gs), rise_(rise), period_(period) {
    depth = kEffectDepth;
  }

 protected:
  void onCreate() override {
    alpha = 1;
    setMotion(0, -rise_);
    setTimer(kFade, kFirstFade);
  }
  void onTimer(int timer) override {
    if (timer != kFade) return;
    const double taken = fall();
    alpha -= taken;
    // A fall that is not positive (a fever badge's, from a fever length of 0 or below in an
    // edited file) would never fade the effect out: it goes at this first fade instead.
    if (!(taken > 0) || alpha <= kFadedOut) {
      destroy();
      return;
    }
    setTimer(kFade, period_);
  }
  // How much opacity one fade takes.
  virtual double fall() const = 0;

  static constexpr int kFade = 0;

 private:
  static constexpr double kFadedOut = 1e-9;
  double rise_;  // layout pixels per step, upward
  int period_;   // steps between fades after the first
};

}  // namespace orv
