#pragma once
// The thief's speech bubble. It runs left with the thief, 60 px to his left and 400 px
// above him, and stops when he stops; its line depends on its voice and on whether he has
// been caught. Voice 0 also writes the raid's message near the top of the screen.

#include "game/GameEntity.hpp"

namespace orv {

class ThiefSay : public GameEntity {
 public:
  static constexpr std::string_view kKind = "thiefSay";
  static constexpr double kRunSpeed = 12;  // layout pixels per step, leftward, as the thief

  explicit ThiefSay(GameState& gs);

  int voice() const { return voice_; }
  // The thief has been stopped: the bubble stands still with him.
  void halt() { stopMotion(); }

 protected:
  void onCreate() override;
  void onDraw(Graphics& g) override;

 private:
  int voice_ = 0;  // 0 or 1, drawn once
};

}  // namespace orv
