#pragma once
// What a front end is to have ready, in order, for a game in a given state: the images to
// rasterize and the effects to synthesize before they are first drawn or played, so that no
// screen waits for its images the first time it opens and no tap waits for its sound.
//
// Each screen lists what it draws and plays beside its builder (Screens.hpp); this puts
// them in the order they are worth having: the screen a game opens on first, its first
// frame's images before the rest, then every screen a player can open from it. Of the coins
// and tap sounds, one a collection level, the loaded level's comes first; the other coins
// are left out, as a game draws only its current level's.

#include <cstddef>
#include <vector>

#include "engine/Assets.hpp"
#include "state/GameState.hpp"

namespace orv {

struct ReadyImage {
  SpriteId sprite;
  int frame;
  friend bool operator==(const ReadyImage&, const ReadyImage&) = default;
};

struct HaveReady {
  // Every image a screen draws, in order, but the level pictures (spr_bank*): only the
  // current level's is ever drawn, and the first frame draws it (levelPicture).
  std::vector<ReadyImage> images;
  // How many of `images` the opening screen's first frame draws. They are the same at every
  // level, so a front end may start on them before the save is read.
  std::size_t firstFrame = 0;
  // The loaded level's picture, which the first frame draws too (none above the last).
  SpriteId levelPicture = SpriteId::none;
  // Every effect, the tap's at the loaded collection level first. The music tracks are
  // left out: each is long, and made when first played.
  std::vector<SoundId> effects;
};

HaveReady haveReady(const GameState& gs);

}  // namespace orv
