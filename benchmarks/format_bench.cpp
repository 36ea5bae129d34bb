/*
 * Times formatBignum on five amounts from 7 to 1e16, taken in rotation, with fillBignum run once
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "format/Bignum.hpp"

namespace orv {
namespace {

void BM_FormatBignum(benchmark::State& state) {
  GameState gs;
  fillBignum(gs);
  const double amounts[] = {7, 13750.000000000002, 101200000.00000001, 965000000000, 1e16};
  std::size_t i = 0;
  for (auto _ : state) {
    auto text = formatBignum(gs, amounts[i++ % 5]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatBignum);

}  // namespace
}  // namespace orv
