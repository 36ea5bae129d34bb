#pragma once
// The market's music keeper.

#include "game/ScreenMusic.hpp"

namespace orv {

class AuctionBgm : public ScreenMusic {
 public:
  static constexpr std::string_view kKind = "auctionBgm";
  explicit AuctionBgm(GameState& gs) : ScreenMusic(kKind, gs, SoundId::sou_bgm3) {}
};

}  // namespace orv
