#pragma once
// The market's music: the main track pauses as the market opens, whether music is on or
// not, and the market's own track plays over and over while music is on. A paused main
// track counts as playing, so the main controller does not start it again here.

#include "state/GameEntity.hpp"

namespace orv {

class AuctionBgm : public GameEntity {
 public:
  static constexpr std::string_view kKind = "auctionBgm";
  explicit AuctionBgm(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onCreate() override { platform().audio.pause(SoundId::sou_bgm1); }
  void onStep() override {
    // Played once, not looped: it starts over on the step after it ends.
    Audio& audio = platform().audio;
    if (gs.bgm == 1 && !audio.isPlaying(SoundId::sou_bgm3)) audio.play(SoundId::sou_bgm3);
  }
};

}  // namespace orv
