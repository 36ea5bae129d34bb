// The desktop's sound service on SDL_mixer, on SDL's dummy device: it plays in real time
// but makes no noise, so the voices' lives are those of a real run.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Orvanelle.hpp"
#include "platform/sdl/SdlAudio.hpp"

namespace orv::desktop {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(0);
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  // Waits in real time, keeping the service's once-a-step duties going.
  static void wait(SdlAudio& audio, double seconds) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (SDL_GetTicks64() < end) {
      audio.update();
      SDL_Delay(5);
    }
  }

  // The device opens on the worker; true once it is open.
  static bool waitForDevice(SdlAudio& audio) {
    for (int i = 0; i < 1000 && audio.opening(); ++i) wait(audio, 0.01);
    return audio.heard();
  }

  // The effects are made by the worker, first thing after the audio opens.
  static void waitForEffects(SdlAudio& audio) {
    for (int i = 0; i < 1000; ++i) {
      bool all = true;
      for (std::size_t s = 0; s < kSoundCount; ++s) {
        if (!kSounds[s].isMusic && !audio.ready(static_cast<SoundId>(s))) all = false;
      }
      if (all) return;
      wait(audio, 0.01);
    }
    FAIL() << "the effects were never made";
  }
};

TEST_F(SdlAudioTest, APausedVoiceCountsAsPlayingAndGoesOnWhereItStopped) {
  SdlAudio audio;
  ASSERT_TRUE(waitForDevice(audio));
  waitForEffects(audio);
  const double coin = soundSeconds(SoundId::sou_coin);
  audio.play(SoundId::sou_coin);
  audio.play(SoundId::sou_coin);  // a second voice
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_coin));
  EXPECT_FALSE(audio.isPlaying(SoundId::sou_buy));
  audio.pause(SoundId::sou_coin);
  wait(audio, coin + 0.2);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_coin));  // paused, not ended
  audio.resume(SoundId::sou_coin);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_coin));
  wait(audio, coin + 0.2);
  EXPECT_FALSE(audio.isPlaying(SoundId::sou_coin));  // both voices have ended
}

TEST_F(SdlAudioTest, EveryVoiceOfAJackpotSoundsAndStopAllEndsThem) {
  SdlAudio audio;
  ASSERT_TRUE(waitForDevice(audio));
  waitForEffects(audio);
  // More voices at once than the mixer had channels at first.
  for (int i = 0; i < SdlAudio::kFirstChannels + 10; ++i) audio.play(SoundId::sou_coin);
  audio.play(SoundId::sou_bill);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_bill));
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(SoundId::sou_coin));
  EXPECT_FALSE(audio.isPlaying(SoundId::sou_bill));
}

TEST_F(SdlAudioTest, AnEffectSoundsAtMost48VoicesTheOldestCutForANewOne) {
  SdlAudio audio;
  ASSERT_TRUE(waitForDevice(audio));
  waitForEffects(audio);
  audio.play(SoundId::sou_buy);
  for (int i = 0; i < 60; ++i) audio.play(SoundId::sou_coin);
  EXPECT_EQ(audio.voices(SoundId::sou_coin), 48);
  EXPECT_EQ(audio.voices(SoundId::sou_buy), 1) << "another effect keeps its voice";
  audio.stopAll();
  EXPECT_EQ(audio.voices(SoundId::sou_coin), 0);
}

TEST_F(SdlAudioTest, ATrackAskedForBeforeItIsReadyPlaysOnceItIs) {
  SdlAudio audio;
  // Asked at once, while the device may still be opening: it already counts as playing,
  // and as paused.
  audio.play(SoundId::sou_bgm3);
  audio.pause(SoundId::sou_bgm3);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_bgm3));
  ASSERT_TRUE(waitForDevice(audio));
  for (int i = 0; i < 2000 && !audio.ready(SoundId::sou_bgm3); ++i) wait(audio, 0.01);
  ASSERT_TRUE(audio.ready(SoundId::sou_bgm3));
  wait(audio, 0.05);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_bgm3));
  audio.resume(SoundId::sou_bgm3);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_bgm3));
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(SoundId::sou_bgm3));

  // Asked for and stopped before it is ready: it never starts.
  SdlAudio fresh;
  fresh.play(SoundId::sou_bgm2);
  fresh.stopAll();
  for (int i = 0; i < 2000 && !fresh.ready(SoundId::sou_bgm2); ++i) wait(fresh, 0.01);
  wait(fresh, 0.05);
  EXPECT_FALSE(fresh.isPlaying(SoundId::sou_bgm2));
}

TEST_F(SdlAudioTest, OnlyTheMainTrackIsMadeBeforeAnyOtherIsAskedFor) {
  SdlAudio audio;
  ASSERT_TRUE(waitForDevice(audio));
  for (int i = 0; i < 2000 && !audio.ready(SoundId::sou_bgm1); ++i) wait(audio, 0.01);
  ASSERT_TRUE(audio.ready(SoundId::sou_bgm1));
  wait(audio, 0.3);  // time enough for a track, were it being made
  EXPECT_FALSE(audio.ready(SoundId::sou_bgm2));
  EXPECT_FALSE(audio.ready(SoundId::sou_bgm3));
  audio.play(SoundId::sou_bgm2);
  for (int i = 0; i < 2000 && !audio.ready(SoundId::sou_bgm2); ++i) wait(audio, 0.01);
  EXPECT_TRUE(audio.ready(SoundId::sou_bgm2));
  EXPECT_FALSE(audio.ready(SoundId::sou_bgm3));
}

TEST_F(SdlAudioTest, WithoutADeviceTracksAskedForWhileItOpenedStillKeepTheirTime) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio;
  audio.play(SoundId::sou_bgm1);
  audio.pause(SoundId::sou_bgm1);
  const bool heard = waitForDevice(audio);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_FALSE(heard);
  EXPECT_FALSE(audio.opening());
  // Paused before the device gave up: still playing, by the clock alone, and stoppable.
  wait(audio, 0.1);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_bgm1));
  audio.resume(SoundId::sou_bgm1);
  audio.play(SoundId::sou_coin);
  EXPECT_TRUE(audio.isPlaying(SoundId::sou_coin));
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(SoundId::sou_bgm1));
  EXPECT_FALSE(audio.isPlaying(SoundId::sou_coin));
}

}  // namespace
}  // namespace orv::desktop
