#pragma once
// The play screen's controller: every new touch pays, and its countdowns bring automatic
// income, drain the fever gauge, start and end fevers and check for a thief.

#include "game/GameEntity.hpp"

namespace orv {

class Joystick : public GameEntity {
 public:
  static constexpr std::string_view kKind = "joystick";
  static constexpr double kFeverCharge = 2;     // gauge points per press
  static constexpr long long kLuckyDraw = 300;  // a press draws 0..300
  static constexpr int kMaxJackpotPopups = 20;
  static constexpr double kThiefMinGold = 10000;  // won
  static constexpr double kThiefMinTaps = 20;
  // The thief-check countdown, steps: the first after entering the screen, then the next.
  static constexpr double kFirstThiefCheckMin = 900, kFirstThiefCheckMax = 3000;
  static constexpr double kThiefCheckMin = 1200, kThiefCheckMax = 3000;

  explicit Joystick(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override;
  void onStep() override;
  void onTimer(int timer) override;

 private:
  enum Timer { kAutoIncome, kDecay, kFeverStart, kFeverEnd, kThiefCheck };

  void press();
  void spawnPopupAnywhere();
  void feverStart();
  void thiefCheck();
};

}  // namespace orv
