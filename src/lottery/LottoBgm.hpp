#pragma once
// The lottery screen's music: the main track waits, paused, while the lottery track plays.

#include "state/GameEntity.hpp"

namespace orv {

class LottoBgm : public GameEntity {
 public:
  static constexpr std::string_view kKind = "lottoBgm";
  explicit LottoBgm(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override;
  void onStep() override;
};

}  // namespace orv
