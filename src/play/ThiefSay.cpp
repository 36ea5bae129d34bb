/*
 * Draws the thief's bubble, picking its words from the voice fixed at creation and from
 * gs.thiefCaught. The flag is read on each draw, so a catch changes the words without any call to
 * the bubble.
 */
#include "play/ThiefSay.hpp"

#include "play/PlayLayout.hpp"

namespace orv {
namespace {

struct Lines {
  const char* running;
  const char* caught;
};
// By voice: the bubble's line before and after the catch, and the screen message (voice 1
// has none).
constexpr Lines kBubbleLines[] = {
    {"개이득", "악!"},
    {"슬금슬금", "들켰네"},
};
constexpr Lines kScreenMessage = {"도둑이 침입했습니다!", "도둑을 잡았습니다!"};

}  // namespace

ThiefSay::ThiefSay(GameState& gs) : GameEntity(kKind, gs) {
  sprite = SpriteId::spr_thiefSay;
  depth = playlayout::kThiefSayDepth;
}

void ThiefSay::onCreate() {
  voice_ = static_cast<int>(world().random().irandom(1));
  // Keeps voice_ within the two rows of kBubbleLines, which onDraw indexes without a check.
  if (voice_ != 0) voice_ = 1;
  setMotion(-kRunSpeed, 0);
}

void ThiefSay::onDraw(Graphics& g) {
  drawSelf(g);
  const bool caught = gs.thiefCaught == 1;
  const Lines& lines = kBubbleLines[voice_];
  g.drawText(0, TextAlign::center, x, y - playlayout::kThiefLineLift,
             caught ? lines.caught : lines.running);
  if (voice_ == 0) {
    g.drawText(0, TextAlign::center, playlayout::kThiefMessageX, playlayout::kThiefMessageY,
               caught ? kScreenMessage.caught : kScreenMessage.running);
  }
}

}  // namespace orv
