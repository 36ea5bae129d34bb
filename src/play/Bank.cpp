/*
 * Chooses the bank's look and the level picture from the collection level, through two tables
 * searched by the same rowFor. onCreate sets the sprite and alpha once, while onDraw looks up the
 * level picture on every draw. If the level passes 80 while the bank exists, the picture is
 * therefore drawn over a bank that keeps its old look.
 */
#include "play/Bank.hpp"

#include <cmath>
#include <iterator>

#include "play/PlayLayout.hpp"

namespace orv {
namespace {

// Rows apply up to and including their level.
struct BankRow {
  double upToLevel;
  Bank::Look look;
};
constexpr BankRow kBankLooks[] = {
    {10, {SpriteId::spr_bank1, 1}},  {20, {SpriteId::spr_bank2, 1}},
    {30, {SpriteId::spr_bank3, 1}},  {40, {SpriteId::spr_bank4, 1}},
    {50, {SpriteId::spr_bank5, 1}},  {60, {SpriteId::spr_bank6, 1}},
    {70, {SpriteId::spr_bank7, 1}},  {80, {SpriteId::spr_bank8, 1}},
    {INFINITY, {SpriteId::none, 0}},  // 81 and above: the level picture takes over
};
static_assert(std::size(kBankLooks) == 9);

struct PictureRow {
  double upToLevel;
  SpriteId picture;
};
constexpr PictureRow kLevelPictures[] = {
    {80, SpriteId::none},  // the bank itself shows
    {85, SpriteId::spr_bank9},   {90, SpriteId::spr_bank10},  {95, SpriteId::spr_bank11},
    {100, SpriteId::spr_bank12}, {110, SpriteId::spr_bank13}, {120, SpriteId::spr_bank14},
    {130, SpriteId::spr_bank15}, {INFINITY, SpriteId::none},
};
static_assert(std::size(kLevelPictures) == 9);

// Returns the first row whose bound is not below the level, so rows must stand in ascending order
// and the range must not be empty. In kLevelPictures, level 85 fails the bound 80 and stops at 85,
// while 86 goes on to the row for 90.
template <class Row>
const Row& rowFor(const Row* begin, const Row* end, double level) {
  for (const Row* r = begin; r != end; ++r) {
    if (level <= r->upToLevel) return *r;
  }
  return *(end - 1);  // NaN lands on the last row
}

}  // namespace

Bank::Bank(GameState& gs) : GameEntity(kKind, gs) {
  depth = playlayout::kBankDepth;
}

Bank::Look Bank::lookFor(double moneyLv) {
  return rowFor(std::begin(kBankLooks), std::end(kBankLooks), moneyLv).look;
}

SpriteId Bank::levelPictureFor(double moneyLv) {
  return rowFor(std::begin(kLevelPictures), std::end(kLevelPictures), moneyLv).picture;
}

void Bank::onCreate() {
  const Look look = lookFor(gs.moneyLv);
  sprite = look.image;
  alpha = look.alpha;
}

void Bank::onDraw(Graphics& g) {
  drawSelf(g);
  const SpriteId picture = levelPictureFor(gs.moneyLv);
  if (picture != SpriteId::none) g.drawImage(picture, 0, 0, 0, 1, false);
}

}  // namespace orv
