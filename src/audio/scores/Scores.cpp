#include "audio/scores/Scores.hpp"

#include <iterator>

#include "audio/scores/Effects.hpp"
#include "audio/scores/LotteryTrack.hpp"
#include "audio/scores/MainTrack.hpp"
#include "audio/scores/MarketTrack.hpp"

namespace orv {

namespace {

// Each sound's score, named in the sound's own line.
constexpr const Score* kScores[] = {
#define SOUND(name, isMusic, scoreName) &score::scoreName,
#include "engine/sounds.inc"
#undef SOUND
};

}  // namespace

const Score& scoreOf(SoundId sound) {
  return *kScores[static_cast<std::size_t>(sound)];
}

}  // namespace orv
