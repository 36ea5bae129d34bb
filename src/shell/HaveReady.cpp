#include "shell/HaveReady.hpp"

#include <algorithm>

#include "play/Bank.hpp"
#include "play/MoneyPopup.hpp"
#include "shell/Screens.hpp"

namespace orv {
namespace {

// Start-up leads to the play screen, from which a player opens the others.
constexpr Room kOpeningRoom = room_play;

// One a collection level: a game draws and plays only its current level's.
bool isLevelCoin(SpriteId sprite) {
  return sprite >= SpriteId::spr_money1 && sprite <= SpriteId::spr_money21;
}
static_assert(static_cast<int>(SpriteId::spr_money21) - static_cast<int>(SpriteId::spr_money1) ==
                  20,
              "the coins stand in a row, one a level");

template <class T>
void addOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

HaveReady haveReady(const GameState& gs) {
  HaveReady ready;
  const SpriteId coin = MoneyPopup::imageFor(gs.moneyLv);
  const Bank::Look bank = Bank::lookFor(gs.moneyLv);
  ready.levelPicture =
      bank.image != SpriteId::none ? bank.image : Bank::levelPictureFor(gs.moneyLv);
  ready.effects.push_back(MoneyPopup::soundFor(gs.moneyLv));
  const auto add = [&](const ScreenNeeds& needs) {
    for (const ReadyImage& image : needs.images) {
      if (isLevelCoin(image.sprite) && image.sprite != coin) continue;
      addOnce(ready.images, image);
    }
    for (const SoundId effect : needs.effects) addOnce(ready.effects, effect);
  };
  const ScreenNeeds opening = kScreens[kOpeningRoom].needs();
  add(opening);
  ready.firstFrame = opening.firstFrame;
  for (const ScreenDefinition& screen : kScreens) {
    if (screen.room != kOpeningRoom) add(screen.needs());
  }
  // An effect no screen lists yet (a sound just added) is made too, last.
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    if (!kSounds[i].isMusic) addOnce(ready.effects, static_cast<SoundId>(i));
  }
  return ready;
}

}  // namespace orv
