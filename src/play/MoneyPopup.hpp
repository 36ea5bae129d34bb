#pragma once
// A coin or note that rises from where money was paid, showing the per-tap amount.

#include "play/Effect.hpp"

namespace orv {

class MoneyPopup : public Effect {
 public:
  static constexpr std::string_view kKind = "moneyPopup";
  explicit MoneyPopup(GameState& gs) : Effect(kKind, gs, 10, 3) {}

  // The coin sound and the image for a collection level.
  static SoundId soundFor(double moneyLv);
  static SpriteId imageFor(double moneyLv);
  // How far above the popup its amount is written, layout pixels.
  static double textLiftFor(double moneyLv);

 protected:
  void onCreate() override;
  void onDraw(Graphics& g) override;
  double fall() const override { return 0.2; }
};

}  // namespace orv
