#include "shell/SettingsToggles.hpp"

namespace orv {
namespace {

// Off is told by its mark as well as by its grey, for a player who cannot tell the colours.
SpriteId toggleImage(double setting) {
  return setting == 1 ? SpriteId::spr_button21 : SpriteId::spr_toggleOff;
}

}  // namespace

SoundToggle::SoundToggle(GameState& gs) : GameEntity(kKind, gs) {
  sprite = toggleImage(gs.sound);
}

void SoundToggle::onTap(int point) {
  (void)point;
  gs.sound = gs.sound == 1 ? 0 : 1;
  sprite = toggleImage(gs.sound);
}

void SoundToggle::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(0, TextAlign::center, x, y, "효과음");
  sprite = toggleImage(gs.sound);
}

BgmToggle::BgmToggle(GameState& gs) : GameEntity(kKind, gs) {
  sprite = toggleImage(gs.bgm);
}

void BgmToggle::onTap(int point) {
  (void)point;
  Audio& audio = platform().audio;
  if (gs.bgm == 1) {
    gs.bgm = 0;
    // Clearing bgm only prevents new starts, so a track already playing is paused here.
    audio.pause(SoundId::sou_bgm1);
  } else {
    gs.bgm = 1;
    // A paused track counts as playing, so keepMusicPlaying would not bring it back.
    audio.resume(SoundId::sou_bgm1);  // from where it was paused
  }
  sprite = toggleImage(gs.bgm);
}

void BgmToggle::onDraw(Graphics& g) {
  drawSelf(g);
  g.drawText(0, TextAlign::center, x, y, "배경음");
  sprite = toggleImage(gs.bgm);
}

}  // namespace orv
