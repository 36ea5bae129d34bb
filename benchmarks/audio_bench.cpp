// Rendering cost of the sounds: each music track at the web (32000 Hz) and desktop
// (44100 Hz) rates and at 22050 Hz, and all the effects together, as the front ends render
// them when the game starts.

#include <benchmark/benchmark.h>

#include "audio/Sounds.hpp"

namespace orv {
namespace {

void BM_RenderTrack(benchmark::State& state) {
  const auto track = static_cast<SoundId>(state.range(0));
  const auto rate = static_cast<int>(state.range(1));
  for (auto _ : state) {
    Pcm pcm = renderSound(track, rate);
    benchmark::DoNotOptimize(pcm.samples.data());
  }
  state.SetLabel(std::string(soundName(track)));
  state.counters["audio_s"] = soundSeconds(track);
}
BENCHMARK(BM_RenderTrack)
    ->ArgsProduct({{static_cast<long>(SoundId::sou_bgm1), static_cast<long>(SoundId::sou_bgm2),
                    static_cast<long>(SoundId::sou_bgm3)},
                   {22050, 32000, 44100}})
    ->Unit(benchmark::kMillisecond);

void BM_RenderEffects(benchmark::State& state) {
  const auto rate = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (std::size_t i = 0; i < kSoundCount; ++i) {
      if (isMusic(static_cast<SoundId>(i))) continue;
      Pcm pcm = renderSound(static_cast<SoundId>(i), rate);
      benchmark::DoNotOptimize(pcm.samples.data());
    }
  }
}
BENCHMARK(BM_RenderEffects)->Arg(32000)->Arg(44100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
