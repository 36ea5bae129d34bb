/*
 * Finds a sound's score by using its id as the index into a table of pointers.
 */
#include "audio/scores/Scores.hpp"

#include <array>

#include "audio/scores/Effects.hpp"
#include "audio/scores/LotteryTrack.hpp"
#include "audio/scores/MainTrack.hpp"
#include "audio/scores/MarketTrack.hpp"

namespace orv {

namespace {

// In the order of sounds.inc.
constexpr std::array<const Score*, 12> kScores = {
    &score::kCoin,   &score::kCoin2,     &score::kBill,         &score::kBills,
    &score::kMenu,   &score::kBuy,       &score::kLotto0,       &score::kLotto1,
    &score::kLotto2, &score::kMainTrack, &score::kLotteryTrack, &score::kMarketTrack,
};
// Stops the build when a score is missing or extra, counting sou_bgm3 as the last id; entries in
// the wrong order still compile.
static_assert(kScores.size() == static_cast<std::size_t>(SoundId::sou_bgm3) + 1);

}  // namespace

const Score& scoreOf(SoundId sound) {
  return *kScores[static_cast<std::size_t>(sound)];
}

}  // namespace orv
