// The sounds' voices mixed into the device's stream: volumes, clipping, pauses and ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/VoiceMixer.hpp"

namespace orv::desktop {
namespace {

std::vector<std::int16_t> mixed(VoiceMixer& mixer, std::size_t count) {
  std::vector<std::int16_t> out(count, 12345);  // anything left over from the last buffer
  mixer.mix(out.data(), out.size());
  return out;
}

TEST(VoiceMixerTest, VoicesAddUpAtTheirVolumesAndClipAsEachIsAdded) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> a, b;
    int volumeA, volumeB;
    std::vector<std::int16_t> expected;
  };
  const Case cases[] = {
      {"full volume adds as it is", {100, -200, 300}, {1, 2, 3}, 128, 128, {101, -198, 303}},
      // A scaled sample is cut toward zero, the negative ones too.
      {"half volume halves", {101, -101, 7}, {0, 0, 0}, 64, 128, {50, -50, 3}},
      {"no volume adds nothing", {3000, 3000, 3000}, {5, 6, 7}, 0, 128, {5, 6, 7}},
      {"loud voices clip",
       {30000, -30000, 32767},
       {30000, -30000, 32767},
       128,
       128,
       {32767, -32768, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoiceMixer mixer(4);
    mixer.play(0, c.a.data(), c.a.size(), c.volumeA);
    mixer.play(1, c.b.data(), c.b.size(), c.volumeB);
    EXPECT_EQ(mixed(mixer, 3), c.expected);
  }

  // The first two clip before the third is added, which then pulls the sum back down.
  const std::vector<std::int16_t> loud{30000}, quiet{-10000};
  VoiceMixer mixer(3);
  mixer.play(0, loud.data(), 1, 128);
  mixer.play(1, loud.data(), 1, 128);
  mixer.play(2, quiet.data(), 1, 128);
  EXPECT_EQ(mixed(mixer, 1), std::vector<std::int16_t>{22767});
}

TEST(VoiceMixerTest, AVoiceGoesOnAcrossBuffersAndEndsInSilence) {
  const std::vector<std::int16_t> sound{1, 2, 3, 4, 5};
  VoiceMixer mixer(2);
  mixer.play(1, sound.data(), sound.size(), 128);
  EXPECT_EQ(mixer.freeChannel(), 0);
  EXPECT_EQ(mixed(mixer, 3), (std::vector<std::int16_t>{1, 2, 3}));
  EXPECT_TRUE(mixer.playing(1));
  EXPECT_EQ(mixed(mixer, 4), (std::vector<std::int16_t>{4, 5, 0, 0}));
  EXPECT_FALSE(mixer.playing(1));
  EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));

  // Played again on its channel, a sound starts from its beginning.
  mixer.play(1, sound.data(), sound.size(), 128);
  mixer.play(1, sound.data() + 3, 2, 128);
  EXPECT_EQ(mixed(mixer, 3), (std::vector<std::int16_t>{4, 5, 0}));
}

TEST(VoiceMixerTest, APausedVoiceHoldsItsPlaceAndStillCountsAsPlaying) {
  const std::vector<std::int16_t> sound{10, 20, 30, 40};
  VoiceMixer mixer(1);
  mixer.play(0, sound.data(), sound.size(), 128);
  EXPECT_EQ(mixed(mixer, 1), std::vector<std::int16_t>{10});
  mixer.pause(0);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
  EXPECT_TRUE(mixer.playing(0));
  EXPECT_TRUE(mixer.paused(0));
  EXPECT_EQ(mixer.freeChannel(), -1);
  mixer.resume(0);
  EXPECT_EQ(mixed(mixer, 4), (std::vector<std::int16_t>{20, 30, 40, 0}));

  // A voice at no volume still runs out in its time.
  mixer.play(0, sound.data(), sound.size(), 0);
  mixed(mixer, 4);
  EXPECT_FALSE(mixer.playing(0));
}

TEST(VoiceMixerTest, ChannelsAreAddedNotTakenAndStopAllEndsEveryVoice) {
  const std::vector<std::int16_t> sound(8, 1);
  VoiceMixer mixer(2);
  mixer.play(0, sound.data(), sound.size(), 128);
  mixer.play(1, sound.data(), sound.size(), 128);
  EXPECT_EQ(mixer.freeChannel(), -1);
  mixer.addChannels(4);
  mixer.addChannels(3);
  EXPECT_EQ(mixer.channels(), 4);
  EXPECT_EQ(mixer.freeChannel(), 2);
  EXPECT_TRUE(mixer.playing(1));                   // adding channels leaves the voices as they were
  mixer.play(9, sound.data(), sound.size(), 128);  // no such channel: nothing happens
  mixer.pause(1);
  mixer.stopAll();
  for (int c = 0; c < mixer.channels(); ++c) EXPECT_FALSE(mixer.playing(c));
  EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
}

}  // namespace
}  // namespace orv::desktop
