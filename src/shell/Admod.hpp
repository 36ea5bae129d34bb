#pragma once
// Places the one banner advertisement, centred against the bottom edge of the display. Made
// once, on the boot screen; its work is done on creation and it then removes itself.

#include "game/GameEntity.hpp"

namespace orv {

class Admod : public GameEntity {
 public:
  static constexpr std::string_view kKind = "admod";
  static constexpr int kBannerSizeType = 1;
  explicit Admod(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override;
};

}  // namespace orv
