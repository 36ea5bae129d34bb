/*
 * A read-only pass over one GameState that stops at the first broken rule and returns its text.
 * Levels and on/off fields are checked from two tables of member pointers, the numbered families
 * by index through their accessors. The NaN sweep runs first: it also covers fields that no later
 * rule looks at, such as lucky and autoInterval.
 */
#include "state/Invariants.hpp"

#include <cmath>

#include "state/CollectionTable.hpp"

namespace orv {
namespace {

struct LevelRule {
  const char* name;
  double GameState::*level;
  double cap;  // the highest level a purchase can reach
};
// lottoLv and production are not upgrade levels but obey the same rule: whole, from 1 up to a cap.
constexpr LevelRule kLevels[] = {
    {"moneyLv", &GameState::moneyLv, kMaxMoneyLv},
    {"autoLv", &GameState::autoLv, 100},
    {"fiverLv", &GameState::fiverLv, 100},
    {"bounsLv", &GameState::bounsLv, 100},
    {"luckyLv", &GameState::luckyLv, 100},
    {"lottoLv", &GameState::lottoLv, 2},
    {"production", &GameState::production, kProperties},
};

struct FlagRule {
  const char* name;
  double GameState::*flag;
};
constexpr FlagRule kFlags[] = {
    {"skillOn", &GameState::skillOn}, {"fiverOn", &GameState::fiverOn},
    {"noGold", &GameState::noGold},   {"sound", &GameState::sound},
    {"bgm", &GameState::bgm},         {"thiefCaught", &GameState::thiefCaught},
};

}  // namespace

std::string findBrokenInvariant(const GameState& gs) {
  for (const FieldInfo& f : gameStateFields()) {
    if (std::isnan(gs.*f.member)) return std::string(f.name) + " is NaN";
  }
  if (!std::isfinite(gs.gold)) return "gold is not finite";
  if (gs.gold < 0) return "gold is negative";
  for (const LevelRule& r : kLevels) {
    const double lv = gs.*r.level;
    // 2.5 fails the floor comparison; an infinite level equals its own floor, so the cap is what
    // rejects it.
    if (lv != std::floor(lv) || lv < 1 || lv > r.cap) return std::string(r.name) + " out of range";
  }
  for (const FlagRule& r : kFlags) {
    if (gs.*r.flag != 0 && gs.*r.flag != 1) return std::string(r.name) + " is not 0 or 1";
  }
  for (int k = 1; k <= kProperties; ++k) {
    const double owned = productionOwned(gs, k);
    if (owned != 0 && owned != 1) return "production" + std::to_string(k) + " is not 0 or 1";
    // Zero fails here, while an infinite price passes.
    if (!(productionPriceOf(gs, k) > 0))
      return "productionPrice" + std::to_string(k) + " not positive";
  }
  for (int k = 1; k <= kTickets; ++k) {
    const double open = lottoOpen(gs, k);
    if (open != 0 && open != 1) return "lottoOpen" + std::to_string(k) + " is not 0 or 1";
  }
  return {};
}

}  // namespace orv
