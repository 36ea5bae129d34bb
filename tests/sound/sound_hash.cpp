// Prints every sound's length and a hash of its samples at one rate, one line a sound. Built
// natively and for WebAssembly by tests/stages/35-sound-determinism.sh, which compares the two.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "audio/Sounds.hpp"

int main(int argc, char** argv) {
  const int rate = argc > 1 ? std::atoi(argv[1]) : 32000;
  for (std::size_t i = 0; i < orv::kSoundCount; ++i) {
    const auto id = static_cast<orv::SoundId>(i);
    const orv::Pcm pcm = orv::renderSound(id, rate);
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the 16-bit samples
    for (std::int16_t s : pcm.samples) {
      hash ^= static_cast<std::uint16_t>(s);
      hash *= 1099511628211ull;
    }
    std::printf("%.*s %d %zu %016llx\n", static_cast<int>(orv::soundName(id).size()),
                orv::soundName(id).data(), rate, pcm.samples.size(),
                static_cast<unsigned long long>(hash));
  }
  return 0;
}
