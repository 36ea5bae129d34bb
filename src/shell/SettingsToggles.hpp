#pragma once
// The settings screen's two toggles: sound effects (soundToggle) and music (bgmToggle).
// They keep nothing of their own; they show and change gs.sound and gs.bgm, which are on
// at every start.

#include "game/GameEntity.hpp"

namespace orv {

class SoundToggle : public GameEntity {
 public:
  static constexpr std::string_view kKind = "soundToggle";
  explicit SoundToggle(GameState& gs);

 protected:
  void onTap(int point) override;
  void onDraw(Graphics& g) override;
};

class BgmToggle : public GameEntity {
 public:
  static constexpr std::string_view kKind = "bgmToggle";
  explicit BgmToggle(GameState& gs);

 protected:
  void onTap(int point) override;
  void onDraw(Graphics& g) override;
};

}  // namespace orv
