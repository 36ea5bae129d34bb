#include "play/Joystick.hpp"

#include <cmath>

#include "engine/Steps.hpp"
#include "play/Badges.hpp"
#include "play/MoneyPopup.hpp"
#include "play/PlayLayout.hpp"
#include "play/SkillTimer.hpp"
#include "play/Thief.hpp"
#include "play/ThiefSay.hpp"
#include "state/Amounts.hpp"
#include "state/CollectionTable.hpp"

namespace orv {

using namespace playlayout;

void Joystick::onCreate() {
  platform().system.setDoubleTapDetection(false);  // two quick presses are two presses
  loadGame();  // every way onto this screen saved just before, so this reads that back
  updateMoney(gs);
  setTimer(kAutoIncome, gs.autoInterval * kStepsPerSecond);
  setTimer(kDecay, kStepsPerSecond);
  world().random().reseed();
  setTimer(kThiefCheck, world().random().range(kFirstThiefCheckMin, kFirstThiefCheckMax));
  // A fever running (or about to start) when the screen was left is lost.
  if (gs.fiverOn == 1) {
    gs.fiverOn = 0;
    gs.fiver = 0;
  }
}

void Joystick::onStep() {
  const InputFrame& input = world().input();
  for (const TouchPoint& point : input.points) {
    if (point.pressed) press();
  }
}

void Joystick::spawnPopupAnywhere() {
  Random& random = world().random();
  const double px = random.range(kPopupAreaLeft, kPopupAreaRight);
  const double py = random.range(kPopupAreaTop, kPopupAreaBottom);
  spawn<MoneyPopup>(px, py);
}

// One press, in full: base pay, lucky draw, fever charge, fever pay, jackpot.
void Joystick::press() {
  addKeepingSound(gs.gold, gs.money);
  spawn<MoneyPopup>(kBasePopupX, kBasePopupY);

  Random& random = world().random();
  random.reseed();
  if (random.irandom(kLuckyDraw) <= gs.lucky) {
    addKeepingSound(gs.gold, gs.money);
    spawnPopupAnywhere();
    spawn<LuckyBadge>(kBadgeX, kBadgeY);
  }

  if (gs.fiverOn == 0) {
    gs.fiver += kFeverCharge;
    if (gs.fiver > gs.fiverFull) {
      gs.fiverOn = 1;
      setTimer(kFeverStart, 1);
    }
  }

  if (gs.fiverOn == 1) {
    spawnPopupAnywhere();
    addKeepingSound(gs.gold, gs.money);
  }

  if (gs.skillOn == 1) {
    gs.skillOn = 0;
    spawn<BigHitBadge>(kJackpotBadgeX, kJackpotBadgeY);
    const int popups =
        gs.bouns > kMaxJackpotPopups ? kMaxJackpotPopups : static_cast<int>(std::lround(gs.bouns));
    for (int i = 0; i < popups; ++i) spawnPopupAnywhere();
    // With a multiplier from a hand-edited file (a level of -10, or of 1e308) the jackpot is
    // paid only if the purse stays sound: never below zero, never past the largest amount.
    addKeepingSound(gs.gold, gs.money * gs.bouns);
    world().each<SkillTimer>([](SkillTimer& timer) { timer.restartCooldownSoon(); });
  }
}

void Joystick::onTimer(int timer) {
  switch (timer) {
    case kAutoIncome:
      addKeepingSound(gs.gold, gs.money);
      spawnPopupAnywhere();
      spawn<AutoBadge>(kBadgeX, kBadgeY);
      setTimer(kAutoIncome, gs.autoInterval * kStepsPerSecond);
      break;
    case kDecay:
      if (gs.fiverOn == 0) gs.fiver -= 1;  // no lower bound: only presses raise it
      setTimer(kDecay, kStepsPerSecond);
      break;
    case kFeverStart:
      feverStart();
      break;
    case kFeverEnd:
      gs.fiverOn = 0;
      gs.fiver = 0;
      break;
    case kThiefCheck:
      thiefCheck();
      break;
    default:
      break;
  }
}

void Joystick::feverStart() {
  gs.fiverOn = 1;
  spawn<FiverBadge>(kBadgeX, kBadgeY);
  setTimer(kFeverEnd, gs.fiverTime * kStepsPerSecond);
}

// A raid needs a purse worth robbing: above 10000 won and above 20 taps' worth, both
// strictly, so that the 15 taps' worth he takes leaves more than 5 in the purse.
void Joystick::thiefCheck() {
  if (gs.gold > kThiefMinGold && gs.gold > gs.money * kThiefMinTaps) {
    spawn<ThiefSay>(kThiefSayStartX, kThiefSayStartY);
    spawn<Thief>(kThiefStartX, kThiefStartY);
  }
  world().random().reseed();
  setTimer(kThiefCheck, world().random().range(kThiefCheckMin, kThiefCheckMax));
}

}  // namespace orv
