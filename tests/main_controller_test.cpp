// The main controller: autosave and price rise on every screen, the main music's
// keep-playing rule, and the back key.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "audio/Sounds.hpp"
#include "state/Rooms.hpp"
#include "state/SaveFile.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

using test::TestGame;

double savedGold(const TestGame& t) {
  GameState gs;
  readSaveText(*t.storage.text, gs);
  return gs.gold;
}

// The sound operations since the last call, as "play sou_menu", "stopall", ...; with
// `only`, just those on that sound.
std::vector<std::string> soundOps(TestGame& t, std::optional<SoundId> only = std::nullopt) {
  std::vector<std::string> out;
  for (const RecordingAudio::Op& op : t.sounds.takeOps()) {
    if (only && (op.kind == RecordingAudio::Op::stopAll || op.sound != *only)) continue;
    switch (op.kind) {
      case RecordingAudio::Op::play:
        out.push_back("play " + std::string(soundName(op.sound)));
        break;
      case RecordingAudio::Op::pause:
        out.push_back("pause " + std::string(soundName(op.sound)));
        break;
      case RecordingAudio::Op::resume:
        out.push_back("resume " + std::string(soundName(op.sound)));
        break;
      case RecordingAudio::Op::stopAll:
        out.push_back("stopall");
        break;
    }
  }
  return out;
}

// Moves to `room` from the test, between steps, and lets the move happen.
void moveTo(TestGame& t, Room room) {
  t.world().goTo(room);
  t.step();
  ASSERT_EQ(t.world().screen(), room);
}

TEST(MainController, SavesEvery120StepsWhateverTheScreen) {
  TestGame t;
  t.start();  // step 0; the controller's timers count from here
  const int atStart = t.storage.writes;
  t.step(50);
  t.gs().gold = 4321;
  t.step(69);  // step 119
  EXPECT_EQ(t.storage.writes, atStart);
  t.step();  // step 120
  EXPECT_EQ(t.storage.writes, atStart + 1);
  EXPECT_EQ(savedGold(t), 4321);

  // Moving between screens does not start the count over.
  moveTo(t, room_upgrade);  // step 121
  t.step(118);              // step 239
  EXPECT_EQ(t.storage.writes, atStart + 1);
  moveTo(t, room_other);  // step 240
  EXPECT_EQ(t.storage.writes, atStart + 2);
  t.step(120);
  EXPECT_EQ(t.storage.writes, atStart + 3);
  EXPECT_EQ(t.count("mainController"), 1);
}

TEST(MainController, RaisesEveryPropertyPriceEvery3000StepsWithoutTheCachedPrice) {
  TestGame t;
  t.storage.text = "[save]\nproduction2=1\nproductionPrice3=25000.5\n";
  t.start();
  moveTo(t, room_other);  // the rise runs on any screen
  t.step(2998);           // step 2999
  EXPECT_EQ(t.gs().productionPrice1, 1000);
  t.step();  // step 3000
  EXPECT_EQ(t.gs().productionPrice1, 1000 + 1000 * 0.1);
  EXPECT_EQ(t.gs().productionPrice2, 5500);  // owned or not
  EXPECT_EQ(t.gs().productionPrice3, 25000.5 + 25000.5 * 0.1);
  EXPECT_EQ(t.gs().productionPrice10, 165000000);
  EXPECT_EQ(t.gs().productionPrice, 1000);  // the shown price is refreshed only by the market
  t.step(3000);
  const double once = 1000 + 1000 * 0.1;
  EXPECT_EQ(t.gs().productionPrice1, once + once * 0.1);
}

TEST(MainController, ThePriceRiseStopsAtTheLargestAmountInsteadOfOverflowing) {
  TestGame t;
  t.start();
  t.gs().productionPrice4 = 1.7e308;
  t.step(3000);
  EXPECT_EQ(t.gs().productionPrice4, std::numeric_limits<double>::max());
  t.step(3000);
  EXPECT_EQ(t.gs().productionPrice4, std::numeric_limits<double>::max());
}

TEST(MainController, StartsTheMainTrackWheneverMusicIsOnAndItIsNotPlaying) {
  const int length = static_cast<int>(std::ceil(soundSeconds(SoundId::sou_bgm1) * 30));
  ASSERT_GT(length, 30);
  TestGame t;
  t.start();
  soundOps(t, SoundId::sou_bgm1);
  t.step();
  EXPECT_EQ(soundOps(t, SoundId::sou_bgm1), std::vector<std::string>{"play sou_bgm1"});
  t.step(length - 1);
  EXPECT_TRUE(soundOps(t, SoundId::sou_bgm1).empty());  // not again while it plays
  t.step();
  EXPECT_EQ(soundOps(t, SoundId::sou_bgm1),
            std::vector<std::string>{"play sou_bgm1"});  // again once it ended

  // A paused track counts as playing.
  t.sounds.pause(SoundId::sou_bgm1);
  soundOps(t, SoundId::sou_bgm1);
  t.step(2 * length);
  EXPECT_TRUE(soundOps(t, SoundId::sou_bgm1).empty());

  // Music off: nothing starts, even with the track stopped.
  t.gs().bgm = 0;
  t.sounds.stopAll();
  soundOps(t, SoundId::sou_bgm1);
  t.step(2 * length);
  EXPECT_TRUE(soundOps(t, SoundId::sou_bgm1).empty());
  t.gs().bgm = 1;
  t.step();
  EXPECT_EQ(soundOps(t, SoundId::sou_bgm1), std::vector<std::string>{"play sou_bgm1"});
}

TEST(MainController, TheBackKeyOnAnotherScreenSavesAndLeadsBackToPlay) {
  struct Case {
    Room room;
    double bgm, sound;
    std::vector<std::string> onKey, nextStep;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {room_auction, 1, 1, {"stopall", "resume sou_bgm1", "play sou_menu"}, {"play sou_bgm1"}},
      {room_lotto, 1, 1, {"stopall", "resume sou_bgm1", "play sou_menu"}, {"play sou_bgm1"}},
      {room_auction, 0, 1, {"stopall", "play sou_menu"}, none},
      {room_lotto, 1, 0, {"stopall", "resume sou_bgm1"}, {"play sou_bgm1"}},
      {room_upgrade, 1, 1, {"play sou_menu"}, none},
      {room_other, 1, 1, {"play sou_menu"}, none},
      {room_upgrade, 0, 0, none, none},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.start();
    t.step();  // the main track starts
    moveTo(t, c.room);
    SCOPED_TRACE(std::string(t.world().screenName()) + " bgm " + std::to_string(c.bgm) + " sound " +
                 std::to_string(c.sound));
    t.step(5);
    t.gs().bgm = c.bgm;
    t.gs().sound = c.sound;
    t.gs().gold = 2024;
    const int writes = t.storage.writes;
    soundOps(t);
    t.back();
    EXPECT_EQ(t.storage.writes, writes + 1);
    EXPECT_EQ(savedGold(t), 2024);
    EXPECT_EQ(soundOps(t), c.onKey);
    EXPECT_EQ(t.world().screen(), room_play);
    EXPECT_EQ(t.count("joystick"), 1);
    t.step();
    EXPECT_EQ(soundOps(t), c.nextStep);
    EXPECT_TRUE(t.question.takeAsked().empty());
  }
}

TEST(MainController, TheBackKeyOnThePlayScreenAsksAndEndsThirtyStepsAfterAYes) {
  TestGame t;
  t.start();
  t.step(3);

  // No: saved, and play goes on.
  t.gs().gold = 10;
  t.back();
  std::vector<RecordingQuestion::Asked> asked = t.question.takeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "지금당장 떠나시겠습니까?");
  EXPECT_FALSE(asked[0].answer);
  EXPECT_EQ(savedGold(t), 10);
  t.step(60);
  EXPECT_FALSE(t.game.ended());
  EXPECT_EQ(t.world().screen(), room_play);

  // Yes: 30 more steps, then the end, with no save of its own.
  t.gs().gold = 20;
  t.question.queueAnswer(true);
  t.back();  // step 65
  EXPECT_EQ(savedGold(t), 20);
  const int writes = t.storage.writes;
  t.gs().gold = 30;
  t.step(10);
  t.back();  // asked again and answered no: the countdown runs on
  EXPECT_EQ(t.question.takeAsked().size(), 2u);
  t.gs().gold = 40;
  t.step(18);  // step 94
  EXPECT_FALSE(t.game.ended());
  t.step();  // step 95, 30 after the yes
  EXPECT_TRUE(t.game.ended());
  EXPECT_TRUE(t.system.quitAsked());
  EXPECT_EQ(t.storage.writes, writes + 1);  // the second key press saved; the end did not
  EXPECT_EQ(savedGold(t), 30);
}

}  // namespace
}  // namespace orv
