#pragma once
// The jackpot cooldown: makes the jackpot ready every 900 steps (30 s) and writes how long
// is left under the purse line.

#include "game/GameEntity.hpp"

namespace orv {

class SkillTimer : public GameEntity {
 public:
  static constexpr std::string_view kKind = "skillTimer";
  static constexpr int kCooldown = 900;  // steps

  explicit SkillTimer(GameState& gs) : GameEntity(kKind, gs) {}

  // After a jackpot: the cooldown starts again one step later.
  void restartCooldownSoon() { setTimer(kRestart, 1); }

  // The seconds shown while the cooldown runs: steps left / kStepsPerSecond, rounded, plus 1.
  static int secondsShown(StepCount stepsLeft);

 protected:
  void onCreate() override;
  void onTimer(int timer) override;
  void onDraw(Graphics& g) override;

 private:
  enum Timer { kCooldownTimer, kRestart };
};

}  // namespace orv
