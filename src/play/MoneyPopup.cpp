/*
 * Turns the collection level into a coin sound, a picture and a text height through three step
 * tables that share one lookup. Sound and picture are chosen once, at creation. The amount and its
 * height are read from the game state on each draw, so a popup already rising follows a change in
 * either.
 */
#include "play/MoneyPopup.hpp"

#include <cmath>

#include "engine/FixedText.hpp"

namespace orv {
namespace {

// Rows apply up to and including their level.
struct SoundStep {
  double upToLevel;
  SoundId sound;
};
constexpr SoundStep kCoinSounds[] = {
    {25, SoundId::sou_coin},
    {40, SoundId::sou_coin2},
    {70, SoundId::sou_bill},
    {INFINITY, SoundId::sou_bills},
};

struct ImageStep {
  double upToLevel;
  SpriteId image;
};
constexpr ImageStep kMoneyImages[] = {
    {10, SpriteId::spr_money1},   {25, SpriteId::spr_money2},   {40, SpriteId::spr_money3},
    {45, SpriteId::spr_money4},   {50, SpriteId::spr_money5},   {55, SpriteId::spr_money6},
    {60, SpriteId::spr_money7},   {65, SpriteId::spr_money8},   {70, SpriteId::spr_money9},
    {75, SpriteId::spr_money10},  {80, SpriteId::spr_money11},  {85, SpriteId::spr_money12},
    {90, SpriteId::spr_money13},  {95, SpriteId::spr_money14},  {100, SpriteId::spr_money15},
    {105, SpriteId::spr_money16}, {110, SpriteId::spr_money17}, {115, SpriteId::spr_money18},
    {120, SpriteId::spr_money19}, {125, SpriteId::spr_money20}, {INFINITY, SpriteId::spr_money21},
};
static_assert(std::size(kMoneyImages) == 21);

struct LiftStep {
  double upToLevel;
  double lift;
};
// Level 40 lifts the amount 30 px, level 41 lifts it 35 and level 71 lifts it 50.
constexpr LiftStep kTextLift[] = {{40, 30}, {70, 35}, {INFINITY, 50}};

// Returns the first row whose limit is not below the level, so rows must ascend and the table must
// not be empty. For the sounds, level 26 passes the row of 25 and stops at 40, giving sou_coin2.
template <class Step>
const Step& stepFor(const Step* begin, const Step* end, double level) {
  for (const Step* s = begin; s != end; ++s) {
    if (level <= s->upToLevel) return *s;
  }
  return *(end - 1);  // NaN lands on the last row
}

}  // namespace

SoundId MoneyPopup::soundFor(double moneyLv) {
  return stepFor(std::begin(kCoinSounds), std::end(kCoinSounds), moneyLv).sound;
}
SpriteId MoneyPopup::imageFor(double moneyLv) {
  return stepFor(std::begin(kMoneyImages), std::end(kMoneyImages), moneyLv).image;
}
double MoneyPopup::textLiftFor(double moneyLv) {
  return stepFor(std::begin(kTextLift), std::end(kTextLift), moneyLv).lift;
}

void MoneyPopup::onCreate() {
  Effect::onCreate();  // fade countdown, then the rise
  playEffect(soundFor(gs.moneyLv));
  sprite = imageFor(gs.moneyLv);
}

void MoneyPopup::onDraw(Graphics& g) {
  drawSelf(g);
  // The amount never fades with the image; it goes when the popup goes.
  FixedText<kNumberTextMax> amount;
  amount.appendDigits(gs.money);
  // y grows downward, so subtracting the lift puts the text above the popup.
  g.drawText(2, TextAlign::center, x, y - textLiftFor(gs.moneyLv), amount);
}

}  // namespace orv
