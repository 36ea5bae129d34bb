// The cost of one step of the core on the recording platform, screen by screen, and the
// heap it takes.
//
// A step here is the whole of it: timers, handlers, motion and the draw calls (into the
// recorder, which stands in for a renderer). ./benchmark reads BM_StepIdlePlay's time and
// BM_IdleStepAllocations's counters.

#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "engine/Assets.hpp"
#include "play/Thief.hpp"
#include "play/ThiefSay.hpp"
#include "state/Rooms.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

// The autosave's period: its step writes the file and is no idle step.
constexpr StepCount kAutosaveSteps = 120;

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

void BM_StepIdlePlay(benchmark::State& s) {
  stepOn(s, room_play);
}
void BM_StepUpgrade(benchmark::State& s) {
  stepOn(s, room_upgrade);
}
void BM_StepAuction(benchmark::State& s) {
  stepOn(s, room_auction);
}
void BM_StepLotto(benchmark::State& s) {
  stepOn(s, room_lotto);
}
void BM_StepOther(benchmark::State& s) {
  stepOn(s, room_other);
}

// A jackpot burst: a lucky press during a fever with the jackpot ready leaves 23 popups
// (the press's own, the lucky one, the fever's and 20 of the jackpot) and three badges.
// Timed: the step of the press, where the burst is born, and the step after, with all of
// it alive; per iteration, so the time is that of two steps.
void BM_StepJackpotBurst(benchmark::State& state) {
  auto t = gameOn(room_play);
  double popups = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t->step(40);  // the last burst is gone
    t->gs().skillOn = 1;
    t->gs().fiverOn = 1;
    t->gs().bouns = 30;
    t->game.random().rig(0);
    state.ResumeTiming();
    t->tap(360, 600);
    t->step();
    state.PauseTiming();
    popups += t->count("moneyPopup");
    state.ResumeTiming();
  }
  state.counters["popups_alive"] = benchmark::Counter(popups, benchmark::Counter::kAvgIterations);
}

// Whether the thief's image overlaps the layout (he comes in from x 940, past the right
// edge, and runs on past the left one until his time is up).
bool thiefOnScreen(const Thief& thief) {
  const SpriteInfo& image = spriteInfo(SpriteId::spr_thief);
  const double left = thief.x - image.originX;
  return left < kLayoutWidth && left + image.width > 0;
}

// A raid in progress: only the steps with exactly one thief whose image is on screen are
// timed. A raid is started as the thief check starts one (bubble, then thief, at their
// starting points); the steps until he is in sight, and after he has run out of it, run
// untimed.
void BM_StepThiefRaid(benchmark::State& state) {
  auto t = gameOn(room_play);
  t->gs().gold = 1e9;
  World& world = t->world();
  double seen = 0;
  for (auto _ : state) {
    const Thief* thief = world.first<Thief>();
    if (world.count<Thief>() != 1 || !thiefOnScreen(*thief)) {
      state.PauseTiming();
      for (;;) {
        if (world.count<Thief>() == 0) {
          world.spawn<ThiefSay>(880, 620, t->gs());
          world.spawn<Thief>(940, 1020, t->gs());
        }
        thief = world.first<Thief>();
        if (world.count<Thief>() == 1 && thiefOnScreen(*thief)) break;
        t->step();
      }
      state.ResumeTiming();
    }
    t->step();
    seen += 1;
  }
  state.counters["thief_on_screen"] = benchmark::Counter(seen, benchmark::Counter::kAvgIterations);
}

// Heap allocations by idle play-screen steps, after two minutes of play have warmed the
// entity pool and the recorder: the autosave's steps (which write the save file) are
// counted apart from the others, which should take nothing.
void BM_IdleStepAllocations(benchmark::State& state) {
  auto t = gameOn(room_play);
  t->step(3600);
  std::uint64_t idleAllocations = 0, idleSteps = 0, saveAllocations = 0, saveSteps = 0;
  for (auto _ : state) {
    t->sounds.clearOps();  // the recorder's own list, not the game's
    const auto before = bench::allocationsSoFar();
    t->step();
    const auto made = bench::allocationsSoFar() - before;
    if (t->world().now() % kAutosaveSteps == 0) {
      saveAllocations += made, ++saveSteps;
    } else {
      idleAllocations += made, ++idleSteps;
    }
  }
  auto ratio = [](std::uint64_t a, std::uint64_t b) {
    return b ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
  };
  state.counters["allocs_per_idle_step"] = ratio(idleAllocations, idleSteps);
  state.counters["idle_steps"] = static_cast<double>(idleSteps);
  state.counters["allocs_per_autosave_step"] = ratio(saveAllocations, saveSteps);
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
