#include "shell/ExitButton.hpp"

#include "shell/LeaveScreen.hpp"
#include "shell/MainController.hpp"

namespace orv {

std::string_view exitLabel(const World& world) {
  return world.screen() == room_play ? "나가기" : "뒤 로";
}

void ExitButton::onTap(int point) {
  (void)point;
  if (onScreen(room_play)) {
    if (platform().question.ask("떠나시겠습니까?")) {
      // The controller lives on every screen from start-up on, so the end comes 30 steps
      // after the yes even when the player moves off the play screen meanwhile.
      if (MainController* controller = world().first<MainController>()) controller->armExitEnd();
    }
  } else {
    world().goTo(room_play);  // takes effect after this handler: the screen is still the old one
  }
  restoreMainMusicOnLeave(world(), gs);
  playEffect(SoundId::sou_menu);  // after the stop, so it is heard
  saveGame();                     // before the play screen's entry reads the file back
}

void ExitButton::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(0, TextAlign::center, x, y, exitLabel(world()));
}

}  // namespace orv
