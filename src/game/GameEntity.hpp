#pragma once
// The base of every entity of the game: an engine Entity that sees the one GameState.

#include <string_view>

#include "engine/Entity.hpp"
#include "engine/World.hpp"
#include "state/GameState.hpp"
#include "state/Rooms.hpp"
#include "state/SaveFile.hpp"

namespace orv {

class GameEntity : public Entity {
 public:
  GameEntity(std::string_view kind, GameState& state) : Entity(kind), gs(state) {}

 protected:
  // Spawns another game entity at (x, y), handing it the same state.
  template <class T>
  T& spawn(double x, double y) {
    return world().template spawn<T>(x, y, gs);
  }

  // A sound effect: heard only while effects are on.
  void playEffect(SoundId sound) {
    if (gs.sound == 1) platform().audio.play(sound);
  }

  // A music track's keep-playing rule, run every step: while music is on and the track is
  // not playing, start it once (not looped), so it starts over on the step after it ends.
  // A paused track counts as playing and stays paused.
  void keepMusicPlaying(SoundId track) {
    Audio& audio = platform().audio;
    if (gs.bgm == 1 && !audio.isPlaying(track)) audio.play(track);
  }

  void saveGame() { save(gs, platform().storage); }
  LoadReport loadGame() { return load(gs, platform().storage); }
  bool onScreen(Room room) const { return world().screen() == room; }

  GameState& gs;
};

}  // namespace orv
