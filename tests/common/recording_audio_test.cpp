// The recorder's sound clock keeps the voices the contract allows: one more for each play of
// an effect, at most 48 of one effect, the oldest cut past that.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/common/RecordingAudio.hpp"

namespace orv {
namespace {

TEST(RecordingAudio, AnEffectKeepsAtMost48VoicesAndTheOldestGoesFirst) {
  RecordingAudio audio;
  audio.play(SoundId::sou_coin);  // the oldest
  audio.step();
  for (int i = 0; i < 47; ++i) audio.play(SoundId::sou_coin);
  audio.play(SoundId::sou_bill);
  EXPECT_EQ(audio.voices(SoundId::sou_coin), 48);

  audio.play(SoundId::sou_coin);  // one past the limit
  EXPECT_EQ(audio.voices(SoundId::sou_coin), 48);
  EXPECT_EQ(audio.voices(SoundId::sou_bill), 1) << "another effect's voices stay";
  // The one cut was the voice a step older than the rest: they all end together now.
  const auto coinSteps =
      static_cast<int>(std::ceil(soundSeconds(SoundId::sou_coin) * kStepsPerSecond));
  for (int i = 1; i < coinSteps; ++i) audio.step();
  EXPECT_EQ(audio.voices(SoundId::sou_coin), 48);
  audio.step();
  EXPECT_EQ(audio.voices(SoundId::sou_coin), 0);
}

}  // namespace
}  // namespace orv
