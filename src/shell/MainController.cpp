#include "shell/MainController.hpp"

#include "market/Inflation.hpp"
#include "shell/LeaveScreen.hpp"

namespace orv {

void MainController::onCreate() {
  setTimer(kAutosave, kAutosaveSteps);
  setTimer(kInflation, kInflationSteps);
}

void MainController::onStep() {
  // The market and the lottery pause the main track; paused, it is not started again
  // under theirs.
  keepMusicPlaying(SoundId::sou_bgm1);

  if (world().input().backPressed) backKey();
}

void MainController::backKey() {
  saveGame();
  if (!onScreen(room_play)) {
    restoreMainMusicOnLeave(world(), gs);
    playEffect(SoundId::sou_menu);  // after the stop, so it is heard
    world().goTo(room_play);
    return;
  }
  if (platform().question.ask("지금당장 떠나시겠습니까?")) setTimer(kEnd, kEndSteps);
}

void MainController::onTimer(int timer) {
  switch (timer) {
    case kAutosave:
      saveGame();
      setTimer(kAutosave, kAutosaveSteps);
      break;
    case kInflation:
      inflateProductionPrices(gs);
      setTimer(kInflation, kInflationSteps);
      break;
    case kEnd:
    case kExitEnd:
      world().endProgram();  // no save of its own: the key press or the tap saved
      break;
    default:
      break;
  }
}

}  // namespace orv
