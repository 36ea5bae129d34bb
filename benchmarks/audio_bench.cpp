// Rendering cost of the sounds: each music track at the web (32000 Hz) and desktop
// (44100 Hz) rates and at 22050 Hz, with the memory it works in, and all the effects together,
// as the front ends render them when the game starts.

#include <benchmark/benchmark.h>

#include "audio/Sounds.hpp"

namespace orv {
namespace {

void BM_RenderTrack(benchmark::State& state) {
  const auto track = static_cast<SoundId>(state.range(0));
  const auto rate = static_cast<int>(state.range(1));
  std::size_t working = 0;
  for (auto _ : state) {
    SoundRenderer renderer(track, rate);
    while (!renderer.renderMore(std::size_t{1} << 30)) {
    }
    Pcm pcm = renderer.take();
    benchmark::DoNotOptimize(pcm.samples.data());
    working = renderer.peakWorkingBytes();
  }
  state.SetLabel(std::string(soundName(track)));
  state.counters["audio_s"] = soundSeconds(track);
  // The memory the synthesis works in besides the samples it makes, in MB.
  state.counters["working_MB"] = static_cast<double>(working) / 1e6;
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
