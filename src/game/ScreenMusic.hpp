#pragma once
// A screen with a track of its own (the market, the lottery): the main track pauses as the
// screen opens, whether music is on or not, and the screen's track plays over and over while
// music is on. A paused main track counts as playing, so the main controller does not start
// it again underneath.

#include "game/GameEntity.hpp"

namespace orv {

class ScreenMusic : public GameEntity {
 public:
  ScreenMusic(std::string_view kind, GameState& gs, SoundId track)
      : GameEntity(kind, gs), track_(track) {}

 protected:
  void onCreate() override { platform().audio.pause(SoundId::sou_bgm1); }
  void onStep() override { keepMusicPlaying(track_); }

 private:
  SoundId track_;
};

}  // namespace orv
