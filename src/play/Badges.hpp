#pragma once
// The four badges: image only, each rising and fading on its own schedule.

#include <cmath>

#include "engine/Steps.hpp"
#include "play/Effect.hpp"
#include "play/PlayLayout.hpp"

namespace orv {

// Every badge stands in front of the coins, which a jackpot or a fever scatters over it.
class Badge : public Effect {
 protected:
  Badge(std::string_view kind, GameState& gs, double rise, int period, SpriteId image)
      : Effect(kind, gs, rise, period) {
    sprite = image;
    depth = playlayout::kBadgeDepth;
  }
};

// An automatic income.
class AutoBadge : public Badge {
 public:
  static constexpr std::string_view kKind = "autoBadge";
  explicit AutoBadge(GameState& gs) : Badge(kKind, gs, 3, 3, SpriteId::spr_autoBadge) {}

 protected:
  double fall() const override { return 0.17; }
};

// A lucky extra.
class LuckyBadge : public Badge {
 public:
  static constexpr std::string_view kKind = "luckyBadge";
  explicit LuckyBadge(GameState& gs) : Badge(kKind, gs, 3, 3, SpriteId::spr_luckyBadge) {}

 protected:
  double fall() const override { return 0.15; }
};

// A jackpot.
class BigHitBadge : public Badge {
 public:
  static constexpr std::string_view kKind = "bigHitBadge";
  explicit BigHitBadge(GameState& gs) : Badge(kKind, gs, 1, 3, SpriteId::spr_bigHitBadge) {}

 protected:
  double fall() const override { return 0.15; }
};

// The start of a fever: it fades out over the fever's length, from the current fiverTime
// at each fade. A length of 0 or below (only an edited file holds one) takes nothing, so
// the badge goes at its first fade, as it would with the infinite fall of a division by 0.
class FiverBadge : public Badge {
 public:
  static constexpr std::string_view kKind = "fiverBadge";
  explicit FiverBadge(GameState& gs) : Badge(kKind, gs, 0.4, 5, SpriteId::spr_fiverBadge) {}

 protected:
  double fall() const override {
    return gs.fiverTime > 0 ? 5 / (gs.fiverTime * kStepsPerSecond) : 0;
  }
};

}  // namespace orv
