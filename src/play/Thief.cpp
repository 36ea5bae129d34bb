#include "play/Thief.hpp"

#include "play/MoneyPopup.hpp"
#include "play/PlayLayout.hpp"
#include "play/ThiefSay.hpp"
#include "state/Amounts.hpp"

namespace orv {

using namespace playlayout;

Thief::Thief(GameState& gs) : GameEntity(kKind, gs) {
  sprite = SpriteId::spr_thief;
  depth = kThiefDepth;
}

void Thief::onCreate() {
  setMotion(-kRunSpeed, 0);
  addKeepingSound(gs.gold, -gs.money * kStolenTaps);
  gs.thiefCaught = 0;
  frameSpeed = kFrameSpeed;
  setTimer(kLife, kLifeSteps);
  // His arrival is heard even with the effects off, so a raid never goes unnoticed.
  platform().audio.play(SoundId::sou_coin2);
}

// Any touch point catches him: on a phone the finger that lands on him is as often the
// second one as the first.
void Thief::onTap(int point) {
  (void)point;
  if (gs.thiefCaught == 1) return;  // the refund is paid once
  gs.thiefCaught = 1;
  addKeepingSound(gs.gold, gs.money * kStolenTaps);
  Random& random = world().random();
  for (int i = 0; i < kRefundPopups; ++i) {
    const double px = random.range(kPopupAreaLeft, kPopupAreaRight);
    const double py = random.range(kPopupAreaTop, kPopupAreaBottom);
    spawn<MoneyPopup>(px, py);
  }
  setTimer(kStop, kStopSteps);
}

bool Thief::hitTest(double px, double py) const {
  const bool onScreen = px >= 0 && px < kLayoutWidth && py >= 0 && py < kLayoutHeight;
  return onScreen && onImage(px, py);
}

void Thief::onTimer(int timer) {
  if (timer == kStop) {
    stopRunning();
  } else if (timer == kLife) {
    leave();
  }
}

void Thief::stopRunning() {
  stopMotion();
  frameSpeed = 0;  // his run stops on the frame it shows
  world().each<ThiefSay>([](ThiefSay& say) { say.halt(); });
  setTimer(kLife, kAfterStopSteps);  // replaces what was left of his 210 steps
}

void Thief::leave() {
  world().each<ThiefSay>([](ThiefSay& say) { say.destroy(); });
  destroy();
}

}  // namespace orv
