#pragma once
// The lottery screen's board: what the last tap on a ticket did, or what the tickets are
// doing. It keeps nothing of its own and reads the fields on every draw.

#include <string_view>

#include "format/Bignum.hpp"
#include "game/GameEntity.hpp"

namespace orv {

// The board's message for the state as it stands: one or two lines (second empty when
// there is one).
struct BoardMessage {
  std::string_view first;
  AmountText second;
};
BoardMessage boardMessage(const GameState& gs);

class LottoBoard : public GameEntity {
 public:
  static constexpr std::string_view kKind = "lottoBoard";
  explicit LottoBoard(GameState& gs) : GameEntity(kKind, gs) { sprite = SpriteId::spr_lottoBoard; }

 protected:
  void onCreate() override;
  void onDraw(Graphics& g) override;
  bool hitTest(double, double) const override { return false; }
};

}  // namespace orv
