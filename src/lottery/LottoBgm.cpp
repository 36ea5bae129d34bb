#include "lottery/LottoBgm.hpp"

namespace orv {

void LottoBgm::onCreate() {
  platform().audio.pause(SoundId::sou_bgm1);
}

void LottoBgm::onStep() {
  // Played once, not looped: it starts over on the step after it ends.
  Audio& audio = platform().audio;
  if (gs.bgm == 1 && !audio.isPlaying(SoundId::sou_bgm2)) audio.play(SoundId::sou_bgm2);
}

}  // namespace orv
