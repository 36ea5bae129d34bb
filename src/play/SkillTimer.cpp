#include "play/SkillTimer.hpp"

#include <cmath>

#include "engine/FixedText.hpp"
#include "engine/Steps.hpp"
#include "play/PlayLayout.hpp"

namespace orv {

int SkillTimer::secondsShown(StepCount stepsLeft) {
  // Halves round up (885 steps left shows 31): std::lround rounds them away from zero.
  return static_cast<int>(std::lround(static_cast<double>(stepsLeft) / kStepsPerSecond)) + 1;
}

void SkillTimer::onCreate() {
  setTimer(kCooldownTimer, kCooldown);
  gs.skillOn = 0;
}

void SkillTimer::onTimer(int timer) {
  if (timer == kCooldownTimer) {
    gs.skillOn = 1;  // the cooldown stays idle until a jackpot restarts it
    world().announce("대박수금 준비완료");
  } else if (timer == kRestart) {
    setTimer(kCooldownTimer, kCooldown);
  }
}

FixedText<64> SkillTimer::line() const {
  const StepCount left = timerLeft(kCooldownTimer);
  FixedText<64> line;
  if (timerRunning(kCooldownTimer) && left > 1) {
    line << "대박수금:";
    line.appendWhole(secondsShown(left));
    line << "초전";
  } else {
    line << "대박수금 준비완료";
  }
  return line;
}

void SkillTimer::onDraw(Graphics& g) {
  g.drawText(0, TextAlign::left, playlayout::kJackpotLineX, playlayout::kJackpotLineY, line());
}

}  // namespace orv
