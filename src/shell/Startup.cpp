#include "shell/Startup.hpp"

#include "format/Bignum.hpp"

namespace orv {

void Startup::onCreate() {
  // A save file that is there but cannot be read leaves a new game that is never saved,
  // rather than one saved over the player's progress.
  if (loadGame().unreadable) gs.playsUnsaved = true;
  saveGame();  // the file is complete from here on, and the prices are current

  gs.noGold = 0;
  gs.sound = 1;
  gs.bgm = 1;
  gs.fiverFull = 300;
  gs.fiver = 0;
  gs.fiverOn = 0;
  gs.production = 1;
  gs.productionPrice = gs.productionPrice1;
  gs.lottoLv = 1;
  if (gs.moneyLv >= 100) gs.lottoLv = 2;

  // The jackpot multiplier always follows its level; only a changed file breaks that.
  if (gs.bouns != gs.bounsLv + 4) {
    gs.bouns = gs.bounsLv + 4;
    saveGame();
  }

  world().goTo(room_play);  // takes effect when this handler ends, after the unit words
  fillBignum(gs);
}

}  // namespace orv
