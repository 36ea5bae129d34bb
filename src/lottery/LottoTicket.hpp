#pragma once
// One of the six tickets, lotto1 to lotto6. A ticket lives for the whole run (it is made
// once, on the boot screen) so its reopen countdown runs whatever screen is shown; it is
// seen and takes taps only on the lottery screen.

#include "game/GameEntity.hpp"
#include "lottery/LottoTables.hpp"

namespace orv {

class LottoTicket : public GameEntity {
 public:
  static constexpr int kResetSteps = 60;  // how long a result or shortage stays, 2 s

  // Ticket `k`, 1 to 6.
  LottoTicket(GameState& gs, int k);

  int number() const { return k_; }

 protected:
  void onCreate() override;
  void onStep() override;
  void onTimer(int timer) override;
  void onTap(int point) override;
  void onDraw(Graphics& g) override;

 private:
  enum Timer { kReopen, kReset };
  void followScreen();
  void buy();

  int k_;
  const TicketRow& row_;
};

// The six tickets, persistent, at their places on the lottery screen.
void spawnLottoTickets(World& world, GameState& gs);

}  // namespace orv
