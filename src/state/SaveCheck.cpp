#include "state/SaveCheck.hpp"

#include <cmath>

#include "format/Bignum.hpp"
#include "shop/UpgradeTable.hpp"
#include "state/SaveFile.hpp"

namespace orv {
namespace {

bool whole(double value) {
  return value == std::floor(value);
}

// The levels the shop sells, within 1 and the level its last purchase reaches.
SaveRefusal checkLevels(const GameState& gs) {
  for (const UpgradeRow& row : kUpgrades) {
    const double level = gs.*row.level;
    if (!whole(level) || level < 1 || level > row.cap) return SaveRefusal::levelOutsideTables;
  }
  return SaveRefusal::none;
}

}  // namespace

SaveRefusal checkSaveText(std::string_view text) {
  GameState gs;
  const LoadReport report = readSaveText(text, gs);
  if (report.keysRead + report.keysInvalid == 0) return SaveRefusal::notASave;
  if (report.damaged) return SaveRefusal::damaged;
  for (const SaveKey& key : saveKeys()) {
    if (gs.*key.member < 0) return SaveRefusal::negative;
  }
  if (const SaveRefusal levels = checkLevels(gs); levels != SaveRefusal::none) return levels;
  if (!(gs.autoInterval > 0) || !(gs.fiverTime > 0)) return SaveRefusal::intervalNotPositive;
  for (int k = 1; k <= kProperties; ++k) {
    const double owned = productionOwned(gs, k);
    if (owned != 0 && owned != 1) return SaveRefusal::notOwnedOrNot;
    if (!(productionPriceOf(gs, k) > 0)) return SaveRefusal::negative;
  }
  return SaveRefusal::none;
}

std::string savedPurseText(std::string_view text) {
  GameState gs;
  const LoadReport report = readSaveText(text, gs);
  if (report.keysRead == 0) return {};
  fillBignum(gs);
  return std::string(formatBignum(gs, gs.gold).view()) + "원";
}

}  // namespace orv
