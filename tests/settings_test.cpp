// The settings screen's toggles and credits, the hidden tap counter and the banner placer.

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/Tracks.hpp"
#include "lottery/LottoLayout.hpp"
#include "shell/BuildSettings.hpp"
#include "shell/CheatCounter.hpp"
#include "shell/OtherLayout.hpp"
#include "state/Rooms.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

// Drives a running game through taps on the settings screen, then compares its state, recorded
// draws and audio operations with exact expectations. The fixture starts the game in its
// constructor, and enter() changes the room and runs one step, so a test can read the new screen
// straight away. Audio operations pile up in a shared log that ops() empties, so a test calls it
// once to discard earlier sounds before the action it measures. Tests that must prepare storage or
// display before the start use a plain TestGame instead.
struct Settings : test::TestGame {
  Settings() { start(); }
  void enter(Room room) {
    world().goTo(room);
    step();
  }
  void tapSoundToggle() { tap(otherlayout::kSoundToggleX, otherlayout::kToggleY); }
  void tapBgmToggle() { tap(otherlayout::kBgmToggleX, otherlayout::kToggleY); }
  void tapCounter() { tap(otherlayout::kCheatX, otherlayout::kCheatY); }
  // Both toggles share their sprites, so x tells them apart. Exact comparison works because the
  // expected x is the layout constant itself.
  bool drawn(SpriteId sprite, double x) const {
    return std::any_of(draws.begin(), draws.end(), [&](const RecordingGraphics::Draw& d) {
      return d.kind == RecordingGraphics::Draw::Kind::image && d.sprite == sprite && d.x == x;
    });
  }
  // Sound operations since the last call, as "play NAME", "pause NAME", ...
  std::vector<std::string> ops() {
    std::vector<std::string> out;
    for (const auto& op : sounds.takeOps()) {
      // Any kind other than play, pause and resume ends up as "stopall ", so a new kind would be
      // reported under that name.
      const char* kind = op.kind == RecordingAudio::Op::play     ? "play "
                         : op.kind == RecordingAudio::Op::pause  ? "pause "
                         : op.kind == RecordingAudio::Op::resume ? "resume "
                                                                 : "stopall ";
      out.push_back(kind + std::string(soundName(op.sound)));
    }
    return out;
  }
};

// [SECTION] Toggles ---------------------------------------------------------------------

TEST(SettingsToggle, EachToggleFlipsItsSettingAndItsImage) {
  Settings t;
  t.enter(room_other);
  EXPECT_TRUE(t.drawn(SpriteId::spr_button21, otherlayout::kSoundToggleX));
  EXPECT_TRUE(t.drawn(SpriteId::spr_button21, otherlayout::kBgmToggleX));
  const auto labels = t.texts();
  EXPECT_NE(std::find(labels.begin(), labels.end(), "효과음"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "배경음"), labels.end());

  t.tapSoundToggle();
  EXPECT_EQ(t.gs().sound, 0);
  EXPECT_EQ(t.gs().bgm, 1);
  EXPECT_TRUE(t.drawn(SpriteId::spr_toggleOff, otherlayout::kSoundToggleX));
  t.tapBgmToggle();
  EXPECT_EQ(t.gs().bgm, 0);
  EXPECT_TRUE(t.drawn(SpriteId::spr_toggleOff, otherlayout::kBgmToggleX));
  t.tapSoundToggle();
  t.tapBgmToggle();
  EXPECT_EQ(t.gs().sound, 1);
  EXPECT_EQ(t.gs().bgm, 1);
  EXPECT_TRUE(t.drawn(SpriteId::spr_button21, otherlayout::kSoundToggleX));
  EXPECT_TRUE(t.drawn(SpriteId::spr_button21, otherlayout::kBgmToggleX));
}

TEST(SettingsToggle, MusicOffPausesTheMainTrackAndOnResumesIt) {
  Settings t;
  t.enter(room_other);
  t.ops();
  t.tapBgmToggle();
  EXPECT_EQ(t.ops(), std::vector<std::string>{"pause sou_bgm1"});
  // Paused or even stopped, the main track is not started while music is off.
  t.sounds.stopAll();
  t.ops();
  // Ten steps give the main controller repeated chances to restart the stopped track.
  t.step(10);
  EXPECT_TRUE(t.ops().empty());
  t.tapBgmToggle();
  // The list is exact: the tap yields the resume alone, and the play is due one step later.
  EXPECT_EQ(t.ops(), std::vector<std::string>{"resume sou_bgm1"});
  t.step();  // stopped above: the main controller starts it again
  EXPECT_EQ(t.ops(), std::vector<std::string>{"play sou_bgm1"});
}

TEST(SettingsToggle, EffectsOffSilencesEffectsButNotMusic) {
  Settings t;
  t.enter(room_other);
  t.tapSoundToggle();
  t.ops();
  t.enter(room_lotto);
  t.step();
  // Effects are already off here, yet the change of room still switches the music.
  EXPECT_EQ(t.ops(), (std::vector<std::string>{"pause sou_bgm1", "play sou_bgm2"}));
  while (t.world().now() < 900) t.step();
  // Set after the wait, so whatever happened to the purse meanwhile cannot disturb the comparison.
  t.gs().gold = 1000;
  t.game.random().rig(500);
  t.ops();
  t.tap(lottolayout::ticketX(1), lottolayout::ticketY(1));
  EXPECT_EQ(t.gs().gold, 1000);  // bought and paid as ever, in silence
  EXPECT_TRUE(t.ops().empty());
}

TEST(SettingsToggle, MusicOffKeepsTheLotteryTrackSilentButEffectsPlay) {
  Settings t;
  t.enter(room_other);
  t.tapBgmToggle();
  t.enter(room_lotto);
  while (t.world().now() < 900) t.step();
  t.gs().gold = 1000;
  t.game.random().rig(950);
  // Drops what the room change and the wait recorded. The single entry expected below then proves
  // two things: the effect played, and no music operation came in the five steps after the tap.
  t.ops();
  t.tap(lottolayout::ticketX(1), lottolayout::ticketY(1));
  t.step(5);
  EXPECT_EQ(t.ops(), std::vector<std::string>{"play sou_lotto0"});
}

TEST(SettingsToggle, BothSettingsAreOnAgainAtTheNextStart) {
  // Outlives the first game, which is destroyed before the second one starts from the copied
  // storage.
  test::MemoryStorage kept;
  {
    Settings t;
    t.enter(room_other);
    t.tapSoundToggle();
    t.tapBgmToggle();
    t.step(130);  // an autosave falls in here
    // Without a file the second game would be a first start, which has both settings on anyway and
    // would prove nothing.
    ASSERT_TRUE(t.storage.text.has_value());
    kept = t.storage;
  }
  test::TestGame next;
  next.storage = kept;
  next.start();
  EXPECT_EQ(next.gs().sound, 1);
  EXPECT_EQ(next.gs().bgm, 1);
}

// [SECTION] Credits ---------------------------------------------------------------------

TEST(Credits, OneColumnOfGroupsWithTheTrackTitlesAboveTheBanner) {
  Settings t;
  t.enter(room_other);
  // These pointers refer into t.draws, so no step may run while they are in use.
  std::vector<const RecordingGraphics::Draw*> lines;
  for (const auto& d : t.draws) {
    if (d.kind == RecordingGraphics::Draw::Kind::text && d.slot == 3) lines.push_back(&d);
  }
  // 15 lines: two for the maker, one heading and four for each of three tracks. The test must stop
  // here on a mismatch, since the code below indexes up to lines[14].
  ASSERT_EQ(lines.size(), 2u + 1u + 4u * 3u);
  EXPECT_EQ(lines[0]->text, "제작");
  EXPECT_EQ(lines[1]->text, "Vantorek");
  EXPECT_EQ(lines[2]->text, "BGM");
  for (int track = 0; track < 3; ++track) {
    const std::size_t at = 3 + 4 * track;
    const TrackCredit& c = kTrackCredits[track];
    std::string line = "'";
    line.append(c.title).append("' ").append(c.composer).append(" (").append(c.site).append(")");
    EXPECT_EQ(lines[at]->text, line);
    EXPECT_EQ(lines[at + 1]->text, "Licensed under Creative Commons:");
    EXPECT_EQ(lines[at + 2]->text, "By Attribution 3.0 License");
    EXPECT_EQ(lines[at + 3]->text, kLicenceAddress);
  }
  // Groups begin at lines 2, 7 and 11: a wider gap before each, 30 px within.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const double gap = lines[i]->y - lines[i - 1]->y;
    if (i == 2 || i == 7 || i == 11) {
      EXPECT_GT(gap, 30) << i;
    } else {
      EXPECT_EQ(gap, 30) << i;
    }
  }
  for (const auto* line : lines) {
    EXPECT_EQ(line->x, lines[0]->x);
    EXPECT_EQ(line->align, TextAlign::center);
  }
  // The gaps checked above are positive, so the last line is the lowest and stands for the whole
  // column.
  EXPECT_LT(lines.back()->y, otherlayout::kToggleY - 55 - 20);  // clear of the toggles
}

// [SECTION] Hidden counter --------------------------------------------------------------

TEST(CheatCounter, PaysOnlyOnThe1001stAnd100001stTap) {
  Settings t;
  t.enter(room_other);
  // From zero, the totals below are the counter's payouts alone; any other income during the taps
  // would break the equality.
  t.gs().gold = 0;
  t.ops();
  struct Checkpoint {
    std::int64_t taps;
    double gold;
  };
  // The checkpoints sit just before, on and just after both payouts, so one that comes early, late
  // or twice shows up. The second adds to the first: 10000100000000000 is above 2^53 but even, so
  // a double holds it exactly and == is sound.
  const Checkpoint checkpoints[] = {
      {1000, 0},
      {1001, 100000000000},
      {1002, 100000000000},
      {100000, 100000000000},
      {100001, 100000000000 + 10000000000000000},
      {100002, 100000000000 + 10000000000000000},
  };
  // Carries over between checkpoints, so the taps made are 1000, 1, 1, 98998, 1 and 1.
  std::int64_t done = 0;
  for (const Checkpoint& c : checkpoints) {
    while (done < c.taps) {
      t.tapCounter();
      ++done;
    }
    EXPECT_EQ(t.gs().gold, c.gold) << c.taps;
    // The count runs on through a payout instead of starting over.
    EXPECT_EQ(t.world().first<CheatCounter>()->cheat(), c.taps);
  }
  // The main track may be started again during so long a run, so that one operation is allowed.
  for (const auto& op : t.ops()) EXPECT_EQ(op, "play sou_bgm1");  // no sound of its own
}

TEST(CheatCounter, CountsOnlyItsSpotAndStartsOverOnEachVisit) {
  Settings t;
  t.enter(room_other);
  t.tap(otherlayout::kCheatX, otherlayout::kCheatY + 60);  // a credit line further down
  t.tap(40, 640);
  EXPECT_EQ(t.world().first<CheatCounter>()->cheat(), 0);
  t.tapCounter();
  t.tapCounter();
  EXPECT_EQ(t.world().first<CheatCounter>()->cheat(), 2);
  // Leaving and returning must give a count of zero, so the counter is looked up again rather than
  // kept across the rooms.
  t.enter(room_play);
  t.enter(room_other);
  EXPECT_EQ(t.world().first<CheatCounter>()->cheat(), 0);
}

// [SECTION] Banner ----------------------------------------------------------------------

TEST(Admod, PlacesOneBannerBottomCentredOnTheDisplay) {
  struct Case {
    int width, height;
    double density;
    double x, y;
  };
  // Positions are in display pixels for a banner of 320 by 50 units scaled by density. At density
  // 2 it is 640 by 100, so x = (720 - 640) / 2 = 40 and y = 1280 - 100 = 1180; at density 3 it is
  // 960 by 150, giving 60 and 2190.
  const Case cases[] = {{720, 1280, 2, 40, 1180}, {1080, 2340, 3, 60, 2190}};
  for (const Case& c : cases) {
    test::TestGame t;
    // Both sizes must be set before start(), because the banner is placed during start-up and no
    // step follows.
    t.display = RecordingDisplay(c.width, c.height);
    t.banner.setDisplay(c.width, c.height, c.density);
    t.start();
    EXPECT_TRUE(t.banner.placed());
    EXPECT_EQ(t.banner.unit(), kBannerUnit);
    EXPECT_EQ(t.banner.rect().x, c.x);
    EXPECT_EQ(t.banner.rect().y, c.y);
    EXPECT_EQ(t.count("admod"), 0);  // done at start-up
  }
}

}  // namespace
}  // namespace orv
