/*
 * Silences everything before resuming the main track, since stopAll after the resume would stop
 * that track too.
 */
#include "shell/LeaveScreen.hpp"

#include "state/Rooms.hpp"

namespace orv {

void restoreMainMusicOnLeave(World& world, const GameState& gs) {
  const ScreenId leaving = world.screen();
  if (leaving != room_lotto && leaving != room_auction) return;
  Audio& audio = world.platform().audio;
  audio.stopAll();
  if (gs.bgm == 1) audio.resume(SoundId::sou_bgm1);
}

}  // namespace orv
