#pragma once
// The lottery's music keeper.

#include "game/ScreenMusic.hpp"

namespace orv {

class LottoBgm : public ScreenMusic {
 public:
  static constexpr std::string_view kKind = "lottoBgm";
  explicit LottoBgm(GameState& gs) : ScreenMusic(kKind, gs, SoundId::sou_bgm2) {}
};

}  // namespace orv
