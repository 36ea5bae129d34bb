#include "play/Bank.hpp"
#include "play/FiverGauge.hpp"
#include "play/GoldReadout.hpp"
#include "play/Joystick.hpp"
#include "play/PlayLayout.hpp"
#include "play/SkillTimer.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"

namespace orv {

// The joystick comes first: it reads the save file back, and the bank takes its picture
// from the collection level it reads.
void populatePlay(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgPlay);
  world.spawn<Joystick>(0, 0, gs);
  world.spawn<SkillTimer>(0, 0, gs);
  world.spawn<Bank>(playlayout::kBankX, playlayout::kBankY, gs);
  world.spawn<GoldReadout>(0, 0, gs);
  world.spawn<FiverGauge>(playlayout::kGaugeX, playlayout::kGaugeY, gs);
  spawnPlayNavigation(world, gs);
}

namespace {
using S = SpriteId;
constexpr ReadyImage kPlayImages[] = {
    // The first frame.
    {S::spr_bgPlay, 0},
    {S::spr_fiver0, 0},
    {S::spr_fiver1, 0},
    {S::spr_button20, 0},
    {S::spr_button21, 0},
    {S::spr_button22, 0},
    {S::spr_exit, 0},
    {S::spr_quit, 0},
    // The badges, the coins (one a collection level: MoneyPopup::imageFor) and the thief.
    {S::spr_autoBadge, 0},
    {S::spr_luckyBadge, 0},
    {S::spr_fiverBadge, 0},
    {S::spr_bigHitBadge, 0},
    {S::spr_money1, 0},
    {S::spr_money2, 0},
    {S::spr_money3, 0},
    {S::spr_money4, 0},
    {S::spr_money5, 0},
    {S::spr_money6, 0},
    {S::spr_money7, 0},
    {S::spr_money8, 0},
    {S::spr_money9, 0},
    {S::spr_money10, 0},
    {S::spr_money11, 0},
    {S::spr_money12, 0},
    {S::spr_money13, 0},
    {S::spr_money14, 0},
    {S::spr_money15, 0},
    {S::spr_money16, 0},
    {S::spr_money17, 0},
    {S::spr_money18, 0},
    {S::spr_money19, 0},
    {S::spr_money20, 0},
    {S::spr_money21, 0},
    {S::spr_thief, 0},
    {S::spr_thief, 1},
    {S::spr_thief, 2},
    {S::spr_thief, 3},
    {S::spr_thief, 4},
    {S::spr_thief, 5},
    {S::spr_thiefSay, 0},
    // The panel of the question the exit button and the back key ask.
    {S::spr_question, 0},
};
// The taps' coins (one a collection level: MoneyPopup::soundFor; the thief's catch is one
// of them) and the navigation buttons'.
constexpr SoundId kPlayEffects[] = {SoundId::sou_coin, SoundId::sou_coin2, SoundId::sou_bill,
                                    SoundId::sou_bills, SoundId::sou_menu};
}  // namespace

ScreenNeeds playNeeds() {
  return {kPlayImages, 8, kPlayEffects};
}

}  // namespace orv
