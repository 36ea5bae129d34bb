#pragma once
// Present on every screen, for the whole run: autosave every 120 steps, the market's price
// rise every 3000 steps, the main music's keep-playing rule, the back key, and the end of
// the game 30 steps after a yes to leave.
//
// One entity for the whole run (persistent), so its timers run on across screen changes:
// a player who moves between screens often still sees saves every 4 s and rises every
// 100 s, and a yes to leave, once given, is never called off by a move.

#include "engine/Steps.hpp"
#include "game/GameEntity.hpp"

namespace orv {

class MainController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "mainController";
  static constexpr int kAutosaveSteps = 120;
  static constexpr int kInflationSteps = 3000;
  static constexpr int kEndSteps = kStepsPerSecond;

  explicit MainController(GameState& gs) : GameEntity(kKind, gs) { persistent = true; }

  // A yes to the exit button's question: the program ends kEndSteps later, on whatever
  // screen shows then. The exit button ends with its screen, so its countdown runs here.
  // It is apart from the back key's: a yes to one never postpones the other's end.
  void armExitEnd() { setTimer(kExitEnd, kEndSteps); }

 protected:
  void onCreate() override;
  void onStep() override;
  void onTimer(int timer) override;

 private:
  enum Timer { kAutosave, kInflation, kEnd, kExitEnd };
  void backKey();
};

}  // namespace orv
