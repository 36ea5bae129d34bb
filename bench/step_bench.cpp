// The cost of one step of the core on the recording platform, screen by screen.

#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "state/Rooms.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

// A game on `room`, past its first steps, with a purse that lights most buttons.
std::unique_ptr<test::TestGame> gameOn(Room room) {
  auto t = std::make_unique<test::TestGame>();
  t->start();
  t->gs().gold = 5e9;
  if (room != room_play) t->world().goTo(room);
  t->step(3);
  return t;
}

void stepOn(benchmark::State& state, Room room) {
  auto t = gameOn(room);
  for (auto _ : state) t->step();
}

void BM_StepIdlePlay(benchmark::State& s) { stepOn(s, room_play); }
void BM_StepUpgrade(benchmark::State& s) { stepOn(s, room_upgrade); }
void BM_StepAuction(benchmark::State& s) { stepOn(s, room_auction); }
void BM_StepLotto(benchmark::State& s) { stepOn(s, room_lotto); }
void BM_StepOther(benchmark::State& s) { stepOn(s, room_other); }

// A jackpot burst: a lucky press during a fever with the jackpot ready leaves 23 popups.
void BM_StepJackpotBurst(benchmark::State& state) {
  auto t = gameOn(room_play);
  for (auto _ : state) {
    state.PauseTiming();
    t->gs().skillOn = 1;
    t->gs().fiverOn = 1;
    t->gs().bouns = 30;
    t->game.random().rig(0);
    t->tap(360, 600);  // the burst is born
    state.ResumeTiming();
    t->step();  // a step with 23 popups and three badges alive
    state.PauseTiming();
    t->step(30);  // let them go
    state.ResumeTiming();
  }
}

// A raid in progress: the thief and his bubble on screen.
void BM_StepThiefRaid(benchmark::State& state) {
  auto t = gameOn(room_play);
  t->gs().gold = 1e9;
  // Wait for the check (at most 3000 steps after entering the screen).
  for (int i = 0; i < 3100 && t->count("thief") == 0; ++i) t->step();
  for (auto _ : state) t->step();
  state.counters["thieves"] = t->count("thief");
}

// Heap allocations per idle play-screen step, outside the autosave's step.
void BM_IdleStepAllocations(benchmark::State& state) {
  auto t = gameOn(room_play);
  std::uint64_t allocations = 0, steps = 0;
  for (auto _ : state) {
    t->sounds.clearOps();  // the recorder's own list, not the game's
    const auto before = bench::allocationsSoFar();
    t->step();
    const auto made = bench::allocationsSoFar() - before;
    // The autosave (every 120 steps) writes the file: that step is not idle.
    if (t->world().now() % 120 != 0) allocations += made, ++steps;
  }
  state.counters["allocs_per_step"] = steps ? static_cast<double>(allocations) / steps : 0;
}

BENCHMARK(BM_StepIdlePlay);
BENCHMARK(BM_StepJackpotBurst);
BENCHMARK(BM_StepThiefRaid);
BENCHMARK(BM_StepUpgrade);
BENCHMARK(BM_StepAuction);
BENCHMARK(BM_StepLotto);
BENCHMARK(BM_StepOther);
BENCHMARK(BM_IdleStepAllocations);

}  // namespace
}  // namespace orv
