#pragma once
// The four badges: image only, each rising and fading on its own schedule.

#include <cmath>

#include "play/Effect.hpp"

namespace orv {

// An automatic income.
class AutoBadge : public Effect {
 public:
  static constexpr std::string_view kKind = "autoBadge";
  explicit AutoBadge(GameState& gs) : Effect(kKind, gs, 3, 3) { sprite = SpriteId::spr_autoBadge; }

 protected:
  double fall() const override { return 0.17; }
};

// A lucky extra.
class LuckyBadge : public Effect {
 public:
  static constexpr std::string_view kKind = "luckyBadge";
  explicit LuckyBadge(GameState& gs) : Effect(kKind, gs, 3, 3) {
    sprite = SpriteId::spr_luckyBadge;
  }

 protected:
  double fall() const override { return 0.15; }
};

// A jackpot.
class BigHitBadge : public Effect {
 public:
  static constexpr std::string_view kKind = "bigHitBadge";
  explicit BigHitBadge(GameState& gs) : Effect(kKind, gs, 1, 3) {
    sprite = SpriteId::spr_bigHitBadge;
  }

 protected:
  double fall() const override { return 0.15; }
};

// The start of a fever: it fades out over the fever's length, from the current fiverTime
// at each fade.
class FiverBadge : public Effect {
 public:
  static constexpr std::string_view kKind = "fiverBadge";
  explicit FiverBadge(GameState& gs) : Effect(kKind, gs, 0.4, 5) {
    sprite = SpriteId::spr_fiverBadge;
  }

 protected:
  double fall() const override { return 5 / (gs.fiverTime * 30); }
};

}  // namespace orv
