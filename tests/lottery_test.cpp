// The lottery: six timed tickets at two tiers, the board's messages, the lottery music and
// the tier button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lottery/LottoBoard.hpp"
#include "lottery/LottoLayout.hpp"
#include "lottery/LottoTicket.hpp"
#include "lottery/LottoUp.hpp"
#include "state/Rooms.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

// A ticket's result or shortage shows for 60 steps (2 s) after its tap.
constexpr int kResultSteps = 60;

using lottolayout::ticketX;
using lottolayout::ticketY;

// A whole game with the lottery's ways in.
struct Lotto : test::TestGame {
  // Passing false leaves the game unstarted, so a test can put a save file into storage before
  // bootAtLevel calls start().
  explicit Lotto(bool boot = true) {
    if (boot) start();
  }
  // goTo() only asks for the move. The step after it carries the move out and leaves `draws`
  // holding the new screen's picture, so callers can check it at once.
  void enter(Room room) {
    world().goTo(room);
    step();
  }
  // Runs until step `n` of the run (the tickets were made in step 0).
  void runTo(StepCount n) {
    while (world().now() < n) step();
  }
  void tapTicket(int k) { tap(ticketX(k), ticketY(k)); }
  void tapTierButton() { tap(lottolayout::kTierButtonX, lottolayout::kTierButtonY); }
  // Positions are compared exactly, which works because tests pass the layout's own coordinates.
  // With the default alpha of 1, a faded sprite does not count as drawn.
  bool drawn(SpriteId sprite, double x, double y, double alpha = 1) const {
    return std::any_of(draws.begin(), draws.end(), [&](const RecordingGraphics::Draw& d) {
      return d.kind == RecordingGraphics::Draw::Kind::image && d.sprite == sprite && d.x == x &&
             d.y == y && d.alpha == alpha;
    });
  }
  bool anyDrawn(SpriteId sprite) const {
    return std::any_of(draws.begin(), draws.end(), [&](const RecordingGraphics::Draw& d) {
      return d.kind == RecordingGraphics::Draw::Kind::image && d.sprite == sprite;
    });
  }
  // The whole string must match, so a ticket label is not found inside a longer message.
  bool textDrawn(std::string_view text) const {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // Effects and music apart: effects are what the tests below look at.
  std::vector<std::string> effectsPlayed() {
    std::vector<std::string> out;
    for (const auto& name : soundsPlayed()) {
      // The dereference relies on every recorded name being one that soundByName() knows.
      if (!isMusic(*soundByName(name))) out.push_back(name);
    }
    return out;
  }
};

// Tier-1 costs rise tenfold from 1000; tier 2 is a million times tier 1.
double expectedCost(int k, int tier) {
  // Ticket 3 costs 1000 * 10^2 = 100000 at tier 1 and 10^11 at tier 2. The largest cost, ticket 6
  // at tier 2, is 10^14, still below 2^53, so whole-won amounts around it are exact and the tests
  // can use EXPECT_EQ.
  const double tier1 = 1000 * std::pow(10.0, k - 1);
  return tier == 2 ? tier1 * 1e6 : tier1;
}

// [SECTION] Prize bands ------------------------------------------------------------------

TEST(LottoPrize, EveryBandAtItsBoundariesAtBothTiers) {
  struct Case {
    long long drawn;
    double multiple;
    const char* sound;
  };
  // The rows are the edges of each band: 1 alone pays 1000 times the cost, 0 and 2 to 10 pay 100,
  // 11 to 100 pay 10, 101 to 300 pay 5, 301 to 900 return the cost, and 901 to 1000 pay nothing.
  // The sound follows the size of the prize: 100 times and up, a smaller one, or none.
  const Case cases[] = {
      {0, 100, "sou_lotto2"},  {1, 1000, "sou_lotto2"}, {2, 100, "sou_lotto2"},
      {10, 100, "sou_lotto2"}, {11, 10, "sou_lotto1"},  {100, 10, "sou_lotto1"},
      {101, 5, "sou_lotto1"},  {300, 5, "sou_lotto1"},  {301, 1, "sou_lotto1"},
      {900, 1, "sou_lotto1"},  {901, 0, "sou_lotto0"},  {1000, 0, "sou_lotto0"},
  };
  for (int tier : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "tier " << tier << ", drawn " << c.drawn);
      Lotto t;
      t.gs().lottoLv = tier;
      t.enter(room_lotto);
      // Ticket 1 opens in step 900; a tap before that would buy nothing.
      t.runTo(900);
      ASSERT_EQ(t.gs().lottoOpen1, 1);
      const double cost = expectedCost(1, tier);
      t.gs().gold = cost;  // exactly the cost buys
      // Discards what has sounded so far, so that effectsPlayed() below reports the tap alone.
      t.soundsPlayed();
      t.game.random().rig(c.drawn);
      t.tapTicket(1);
      EXPECT_EQ(t.gs().goldLast, 0);
      // The purchase emptied the purse, so what it holds now is the prize alone. At tier 2 a draw
      // of 11 costs 10^9 and leaves 10^10.
      EXPECT_EQ(t.gs().gold, c.multiple * cost);
      EXPECT_EQ(t.gs().lottoHow, c.multiple * cost);
      EXPECT_EQ(t.gs().lottoOpen1, 0);
      EXPECT_EQ(t.gs().noGold, 0);
      EXPECT_EQ(t.effectsPlayed(), std::vector<std::string>{c.sound});
      EXPECT_EQ(t.game.random().riggedLeft(), 0u);  // one draw per purchase
    }
  }
}

TEST(LottoPrize, EachTicketCostsItsTierPriceAndShowsItsLabel) {
  // The labels are the costs in Korean number words, from 10^3 to 10^8 in the first row and from
  // 10^9 to 10^14 in the second, indexed by tier - 1 and k - 1.
  const char* labels[2][kTickets] = {{"일천", "일만", "십만", "백만", "천만", "일억"},
                                     {"십억", "백억", "천억", "일조", "십조", "백조"}};
  for (int tier : {1, 2}) {
    Lotto t;
    t.gs().lottoLv = tier;
    t.enter(room_lotto);
    // The last ticket, 6, opens at 6 * 900 = 5400.
    t.runTo(5400);  // every ticket open
    for (int k = 1; k <= kTickets; ++k) {
      SCOPED_TRACE(testing::Message() << "tier " << tier << ", ticket " << k);
      EXPECT_TRUE(t.textDrawn(labels[tier - 1][k - 1]));
      const double cost = expectedCost(k, tier);
      t.gs().gold = cost - 1;  // a won short
      t.tapTicket(k);
      EXPECT_EQ(t.gs().noGold, 1);
      EXPECT_EQ(t.gs().gold, cost - 1);
      // A refused purchase leaves the ticket open, which is why the same ticket can be bought a
      // few lines down without waiting.
      EXPECT_EQ(lottoOpen(t.gs(), k), 1);
      t.gs().gold = cost + 5;
      // A draw of 1000 pays nothing, so the 5 won left over show that exactly the cost was taken.
      t.game.random().rig(1000);
      t.tapTicket(k);
      EXPECT_EQ(t.gs().gold, 5);
      EXPECT_EQ(lottoOpen(t.gs(), k), 0);
    }
  }
}

TEST(LottoPrize, EffectsOffSilencesTheDrawAndChangesNothingElse) {
  Lotto t;
  t.enter(room_lotto);
  t.runTo(900);
  t.gs().sound = 0;
  t.gs().gold = 1000;
  // A draw of 1 pays 1000 times the cost of 1000, hence the million below.
  t.game.random().rig(1);
  t.soundsPlayed();
  t.tapTicket(1);
  EXPECT_EQ(t.gs().gold, 1000000);
  EXPECT_EQ(t.gs().lottoHow, 1000000);
  EXPECT_TRUE(t.effectsPlayed().empty());
}

// [SECTION] Timers, screens and taps ----------------------------------------------------

TEST(LottoTicket, OpensNineHundredTimesKStepsAfterStartWhateverTheScreen) {
  Lotto t;
  const Room tour[] = {room_play, room_upgrade, room_auction, room_other, room_play, room_lotto};
  for (int k = 1; k <= kTickets; ++k) {
    t.enter(tour[k - 1]);  // a different screen as each ticket comes due
    // Stops one step short of the due step, so the check before and the check after the next step
    // pin the opening to exactly step 900 * k.
    t.runTo(900 * k - 1);
    EXPECT_EQ(lottoOpen(t.gs(), k), 0) << k;
    t.step();
    EXPECT_EQ(lottoOpen(t.gs(), k), 1) << k;
    // Ticket 6 has no next ticket to look at.
    if (k < kTickets) {
      EXPECT_EQ(lottoOpen(t.gs(), k + 1), 0) << k;
    }
  }
}

TEST(LottoTicket, ClosedFaceUntilOpenThenOpenFaceUntilBoughtThenClosedForItsDelay) {
  Lotto t;
  t.enter(room_lotto);
  EXPECT_TRUE(t.drawn(SpriteId::spr_lotto0, ticketX(2), ticketY(2)));
  t.runTo(1800);
  EXPECT_TRUE(t.drawn(SpriteId::spr_lotto1, ticketX(2), ticketY(2)));
  t.gs().gold = 10000;
  t.game.random().rig(950);
  t.tapTicket(2);
  // The tap takes a step of its own, so this is the step in which the purchase happened. Ticket
  // 2's delay of 1800 steps starts over from here, not from the step it opened in.
  const StepCount bought = t.world().now();
  EXPECT_TRUE(t.drawn(SpriteId::spr_lotto0, ticketX(2), ticketY(2)));
  t.runTo(bought + 1799);
  EXPECT_EQ(t.gs().lottoOpen2, 0);
  t.step();
  EXPECT_EQ(t.gs().lottoOpen2, 1);
}

TEST(LottoTicket, UnseenAndUntappableOffTheLotteryScreen) {
  Lotto t;
  t.runTo(900);
  t.step();
  EXPECT_FALSE(t.anyDrawn(SpriteId::spr_lotto0));
  EXPECT_FALSE(t.anyDrawn(SpriteId::spr_lotto1));
  EXPECT_FALSE(t.textDrawn("일천"));
  t.gs().gold = 0;        // short of the cost: a live ticket would set noGold
  t.gs().lottoHow = 123;  // a live ticket's reset would clear this
  t.tapTicket(1);         // on the play screen, where the joystick pays for the tap
  t.step(kResultSteps + 1);
  EXPECT_EQ(t.gs().noGold, 0);
  EXPECT_EQ(t.gs().lottoHow, 123);
  EXPECT_EQ(t.gs().lottoOpen1, 1);
}

// Moves to a screen from a tap handler, as a navigation button does: after the tickets'
// step handlers of that step have run.
struct TapMover : Entity {
  static constexpr std::string_view kKind = "tapMover";
  // Being persistent keeps the mover alive through the change of screen, so the test's reference
  // to it is still good when it calls destroy() afterwards.
  explicit TapMover(Room to) : Entity(kKind), to_(to) { persistent = true; }
  void onTap(int) override { world().goTo(to_); }
  bool hitTest(double px, double py) const override { return px < 10 && py > 1270; }
  Room to_;
};

TEST(LottoTicket, TheFirstPictureOfAScreenAlreadyShowsOrHidesThem) {
  Lotto t;
  t.runTo(900);
  auto& toLotto = t.world().spawn<TapMover>(0, 0, room_lotto);
  // No further step follows the tap: `draws` must hold the very first picture of the new screen,
  // which an extra step would replace.
  t.tap(5, 1275);
  ASSERT_EQ(t.world().screen(), room_lotto);
  EXPECT_TRUE(t.drawn(SpriteId::spr_lotto1, ticketX(1), ticketY(1), 1));
  EXPECT_TRUE(t.drawn(SpriteId::spr_lotto0, ticketX(6), ticketY(6), 1));
  // Both movers answer to the same corner, so the one leading to the lottery has to go before the
  // next tap.
  toLotto.destroy();
  t.world().spawn<TapMover>(0, 0, room_play);
  t.tap(5, 1275);
  ASSERT_EQ(t.world().screen(), room_play);
  EXPECT_FALSE(t.anyDrawn(SpriteId::spr_lotto0));
  EXPECT_FALSE(t.anyDrawn(SpriteId::spr_lotto1));
}

// [SECTION] Messages and resets ---------------------------------------------------------

TEST(LottoTicket, ShortageShowsUntilItsResetFiresSixtyStepsLater) {
  Lotto t;
  t.enter(room_lotto);
  t.runTo(900);
  t.gs().gold = 999;
  t.tapTicket(1);
  EXPECT_TRUE(t.textDrawn("자금이 부족하십니다."));
  t.step(kResultSteps - 1);
  EXPECT_TRUE(t.textDrawn("자금이 부족하십니다."));
  t.step();
  EXPECT_EQ(t.gs().noGold, 0);
  EXPECT_EQ(t.gs().lottoHow, -1);
  EXPECT_TRUE(t.textDrawn("인생역전 절호의 기회!"));
}

TEST(LottoTicket, OneTicketsResetClearsAResultAnotherProduced) {
  Lotto t;
  t.enter(room_lotto);
  t.runTo(1800);
  t.gs().gold = 0;
  t.tapTicket(1);  // fails
  // These 49 steps and the step of the next tap put the second purchase 50 steps after the
  // failure.
  t.step(49);
  t.gs().gold = 10000;
  t.game.random().rig(50);
  t.tapTicket(2);  // 50 steps after the failure: a 10x prize
  // A shortage would outrank a prize on the board, so this text also shows that the purchase
  // cleared the noGold left by ticket 1.
  EXPECT_TRUE(t.textDrawn("축하드립니다!"));
  EXPECT_TRUE(t.textDrawn("10만0원 당첨!"));
  t.step(9);
  EXPECT_EQ(t.gs().lottoHow, 100000);
  t.step();  // ticket 1's reset, 60 steps after its tap
  EXPECT_EQ(t.gs().lottoHow, -1);
  EXPECT_FALSE(t.textDrawn("축하드립니다!"));
}

TEST(LottoTicket, TapOnAClosedTicketOnlyArmsTheReset) {
  Lotto t;
  t.enter(room_lotto);
  t.runTo(900);
  t.gs().gold = 1000;
  t.game.random().rig(950);
  t.tapTicket(1);
  EXPECT_EQ(t.gs().lottoHow, 0);
  t.step(30);
  t.tapTicket(1);  // closed now: starts the reset over, buys nothing
  EXPECT_EQ(t.gs().gold, 0);
  EXPECT_EQ(t.gs().noGold, 0);
  t.step(kResultSteps - 1);
  EXPECT_EQ(t.gs().lottoHow, 0);
  EXPECT_TRUE(t.textDrawn("안타깝네요, 꽝입니다..."));
  t.step();
  EXPECT_EQ(t.gs().lottoHow, -1);
}

TEST(LottoBoard, MessagesInOrderOfPrecedence) {
  GameState gs;
  fillBignum(gs);
  struct Case {
    double noGold, lottoHow, open3;
    const char* first;
    const char* second;
  };
  // Each row drops the condition that decided an earlier one: a shortage hides a prize, and any
  // result hides the state of the tickets. A positive lottoHow is a prize, 0 a losing ticket and
  // -1 no result yet; only at -1 does an open ticket matter.
  const Case cases[] = {
      {1, 5000, 1, "자금이 부족하십니다.", "다음에 다시 시도해주세요."},
      {0, 5000, 1, "축하드립니다!", "5000원 당첨!"},
      {0, 1e12, 0, "축하드립니다!", "1조0억원 당첨!"},
      {0, 0, 1, "안타깝네요, 꽝입니다...", ""},
      {0, -1, 1, "인생역전 절호의 기회!", "지금 당신의 운을 시험하세요."},
      {0, -1, 0, "복권을 준비하는 중입니다.", "잠시만 기다려주세요."},
  };
  for (const Case& c : cases) {
    gs.noGold = c.noGold;
    gs.lottoHow = c.lottoHow;
    gs.lottoOpen3 = c.open3;
    const BoardMessage m = boardMessage(gs);
    EXPECT_EQ(m.first, c.first);
    EXPECT_EQ(m.second.view(), c.second);
  }
}

TEST(LottoBoard, LinesStandAboveAndBelowOrMidwayOnTheBoard) {
  Lotto t;
  t.gs().noGold = 1;  // left from before: the board's creation keeps it
  t.gs().lottoHow = 77;
  t.gs().goldLast = 5;
  t.enter(room_lotto);
  // Entering the screen clears the last result and goldLast, while the noGold set above survives
  // and decides the message checked below.
  EXPECT_EQ(t.gs().lottoHow, -1);
  EXPECT_EQ(t.gs().goldLast, 0);
  const auto lineAt = [&](std::string_view text) {
    for (const auto& d : t.draws) {
      if (d.kind == RecordingGraphics::Draw::Kind::text && d.text == text && d.slot == 0)
        return d.y;
    }
    return -1.0;
  };
  const double mid = lottolayout::kBoardY;
  // y grows downwards, so a smaller y is higher on the board.
  EXPECT_LT(lineAt("자금이 부족하십니다."), mid);
  EXPECT_GT(lineAt("다음에 다시 시도해주세요."), mid);
  t.gs().noGold = 0;
  // A losing ticket's message has an empty second line, and a lone line is placed at the middle.
  t.gs().lottoHow = 0;
  t.step();
  EXPECT_EQ(lineAt("안타깝네요, 꽝입니다..."), mid);
}

// [SECTION] Music -----------------------------------------------------------------------

TEST(LottoBgm, PausesTheMainTrackAndKeepsItsOwnOnlyWhileMusicIsOn) {
  for (double bgm : {1.0, 0.0}) {
    SCOPED_TRACE(bgm);
    Lotto t;
    // The main track must be playing before `bgm` is changed, so that both rounds of the loop have
    // something to pause.
    t.step(2);  // the main track is going
    t.gs().bgm = bgm;
    t.sounds.takeOps();
    t.enter(room_lotto);
    // Several steps, because a track started again in each step would show up as repeated "play"
    // entries in the exact list below.
    t.step(3);
    std::vector<std::string> ops;
    for (const auto& op : t.sounds.takeOps()) {
      ops.push_back((op.kind == RecordingAudio::Op::play    ? "play "
                     : op.kind == RecordingAudio::Op::pause ? "pause "
                                                            : "other ") +
                    std::string(soundName(op.sound)));
    }
    if (bgm == 1) {
      EXPECT_EQ(ops, (std::vector<std::string>{"pause sou_bgm1", "play sou_bgm2"}));
    } else {
      // The main track is paused even with music off; only the lottery's own track depends on the
      // setting.
      EXPECT_EQ(ops, (std::vector<std::string>{"pause sou_bgm1"}));
    }
  }
}

// [SECTION] Tier button -----------------------------------------------------------------

// A run that starts from a save file with this collection level.
void bootAtLevel(Lotto& t, double moneyLv) {
  GameState saved;
  saved.moneyLv = moneyLv;
  // The file has to be in storage before start(), which loads it; the starting tier follows from
  // the level found there.
  save(saved, t.storage);
  t.start();
}

TEST(LottoUp, ShownFromLevelHundredSellsTheTierOnceAndNeverSaves) {
  Lotto t(false);
  bootAtLevel(t, 99);
  EXPECT_EQ(t.gs().lottoLv, 1);
  t.gs().moneyLv = 100;  // reached on the upgrade screen
  t.gs().gold = 10000000000;
  t.enter(room_lotto);
  // Opens ticket 1, so that the sale of the tier can be seen to change an open ticket's price.
  t.runTo(900);
  EXPECT_TRUE(
      t.drawn(SpriteId::spr_button31, lottolayout::kTierButtonX, lottolayout::kTierButtonY));
  EXPECT_TRUE(t.textDrawn("100억으로 로또업글!"));
  // The autosave runs every 120 steps, at 840 and next at 960. The tap falls in step 901, so a
  // write counted after it could come only from the button.
  const int writes = t.storage.writes;
  t.soundsPlayed();
  t.tapTierButton();
  EXPECT_EQ(t.gs().lottoLv, 2);
  EXPECT_EQ(t.gs().gold, 0);
  EXPECT_EQ(t.effectsPlayed(), std::vector<std::string>{"sou_buy"});
  EXPECT_EQ(t.count("lottoUp"), 0);
  EXPECT_EQ(t.storage.writes, writes);
  // The open ticket now costs the tier-2 price; its flag and timer are untouched.
  EXPECT_EQ(t.gs().lottoOpen1, 1);
  EXPECT_TRUE(t.textDrawn("십억"));
  // One won short of ticket 1's tier-2 cost of 10^9, yet far above its tier-1 cost of 1000, so the
  // refusal proves that the new price applies.
  t.gs().gold = 999999999;
  t.tapTicket(1);
  EXPECT_EQ(t.gs().noGold, 1);
}

TEST(LottoUp, TapsDoNothingBelowLevelHundredOrShortOfThePrice) {
  struct Case {
    double moneyLv, gold;
    bool shown;
  };
  // The first row has the money but not the level, and its button stays hidden. The second has the
  // level but is one won short, and its button shows unlit.
  const Case cases[] = {{99, 10000000000, false}, {100, 9999999999, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moneyLv);
    Lotto t;
    t.gs().moneyLv = c.moneyLv;
    t.gs().gold = c.gold;
    t.enter(room_lotto);
    t.step();
    EXPECT_EQ(t.anyDrawn(SpriteId::spr_button30), c.shown);
    EXPECT_FALSE(t.anyDrawn(SpriteId::spr_button31));
    EXPECT_EQ(t.textDrawn("100억으로 로또업글!"), c.shown);
    t.soundsPlayed();
    t.tapTierButton();
    EXPECT_EQ(t.gs().lottoLv, 1);
    EXPECT_EQ(t.gs().gold, c.gold);
    EXPECT_TRUE(t.effectsPlayed().empty());
    // The button is still there after a tap that sold nothing, even where it is invisible; only a
    // sale removes it.
    EXPECT_EQ(t.count("lottoUp"), 1);
  }
}

TEST(LottoUp, VisibilityIsDecidedAtCreationOnly) {
  Lotto t;
  t.gs().moneyLv = 99;
  t.enter(room_lotto);
  t.gs().moneyLv = 100;
  t.step();
  const auto* button = t.world().first<LottoUp>();
  // The button exists but keeps the alpha of 0 it got when the screen opened, although the level
  // has since reached 100.
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->alpha, 0);
  EXPECT_FALSE(t.anyDrawn(SpriteId::spr_button30));
}

TEST(LottoUp, NeverShowsInARunThatStartedAtLevelHundredOrMore) {
  for (double level : {100.0, 130.0}) {
    Lotto t(false);
    bootAtLevel(t, level);
    EXPECT_EQ(t.gs().lottoLv, 2);
    // Far more than the price of 10^10, so the unchanged purse at the end cannot be put down to a
    // lack of money.
    t.gs().gold = 1e12;
    t.enter(room_lotto);
    EXPECT_EQ(t.count("lottoUp"), 0);
    t.step();
    EXPECT_FALSE(t.textDrawn("100억으로 로또업글!"));
    t.tapTierButton();
    EXPECT_EQ(t.gs().gold, 1e12);
  }
}

}  // namespace
}  // namespace orv
