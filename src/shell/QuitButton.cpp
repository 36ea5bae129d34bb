/*
 * A tap ends the program directly, and the label is exitLabel's answer for the current world.
 */
#include "shell/QuitButton.hpp"

#include "shell/ExitButton.hpp"

namespace orv {

void QuitButton::onTap(int point) {
  (void)point;
  world().endProgram();
}

void QuitButton::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(0, TextAlign::center, x, y, exitLabel(world()));
}

}  // namespace orv
