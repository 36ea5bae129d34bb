#pragma once
// A hidden tap counter on the settings screen: the 1001st tap on it after its creation pays
// 100000000000 won, the 100001st pays 10000000000000000; no other tap pays. It shows
// nothing, sounds nothing and saves nothing (the next save writes the money). It listens on
// the maker's name in the credits.

#include <cstdint>

#include "game/GameEntity.hpp"

namespace orv {

class CheatCounter : public GameEntity {
 public:
  static constexpr std::string_view kKind = "cheatCounter";
  static constexpr std::int64_t kFirstPrizeAt = 1000;  // taps already counted
  static constexpr double kFirstPrize = 100000000000;  // 1000억
  static constexpr std::int64_t kSecondPrizeAt = 100000;
  static constexpr double kSecondPrize = 10000000000000000;  // 1경

  explicit CheatCounter(GameState& gs) : GameEntity(kKind, gs) {}

  // Taps counted since creation.
  std::int64_t cheat() const { return cheat_; }

 protected:
  void onCreate() override { cheat_ = 0; }
  void onTap(int point) override;
  // No image: an invisible rectangle centred on the counter takes the taps.
  bool hitTest(double px, double py) const override;
  void onDraw(Graphics&) override {}

 private:
  std::int64_t cheat_ = 0;
};

}  // namespace orv
