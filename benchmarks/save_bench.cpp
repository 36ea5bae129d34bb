/*
 * Times save and load separately on a MemoryStorage; the load case saves once before its loop, so
 * each timed load has a saved state to read.
 */
#include <benchmark/benchmark.h>

#include "state/SaveFile.hpp"
#include "support/MemoryStorage.hpp"

namespace orv {
namespace {

void BM_Save(benchmark::State& state) {
  GameState gs;
  test::MemoryStorage storage;
  gs.gold = 123456789012.5;
  for (auto _ : state) save(gs, storage);
}

void BM_Load(benchmark::State& state) {
  GameState gs;
  test::MemoryStorage storage;
  gs.gold = 123456789012.5;
  save(gs, storage);
  for (auto _ : state) load(gs, storage);
}

BENCHMARK(BM_Save);
BENCHMARK(BM_Load);

}  // namespace
}  // namespace orv
