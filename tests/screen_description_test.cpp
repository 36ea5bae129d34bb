// What each screen says it offers: its places in reading order, their names and states in
// the telling states, the revision, and the lines to be said as things happen.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lottery/LottoTicket.hpp"
#include "play/PlayLayout.hpp"
#include "play/Thief.hpp"
#include "play/ThiefSay.hpp"
#include "support/Navigate.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

std::vector<std::string> ids(const ScreenDescription& d) {
  std::vector<std::string> out;
  for (const Place& p : d.places) out.push_back(p.id);
  return out;
}

// A started game on `screen`, with `setup` applied before it is opened (and saved, since
// the play screen reads the file back when it opens).
void openWith(test::TestGame& t, Room screen, const std::function<void(GameState&)>& setup) {
  t.start();
  if (setup) setup(t.gs());
  save(t.gs(), t.storage);
  if (screen != room_play) test::openScreen(t, screen);
  t.step();
}

TEST(ScreenDescription, EveryShownScreenListsItsPlacesInReadingOrder) {
  const struct {
    Room screen;
    std::string title;
    std::vector<std::string> ids;
  } cases[] = {
      {room_play,
       "메인",
       {"purse", "jackpot", "play_area", "nav_upgrade", "nav_auction", "nav_lotto", "nav_other",
        "exit", "quit"}},
      {room_upgrade,
       "업글",
       {"purse", "upgrade_1", "upgrade_2", "upgrade_3", "upgrade_4", "upgrade_5", "exit"}},
      {room_auction,
       "경매",
       {"purse", "property", "auction_left", "auction_right", "auction_buy", "exit"}},
      {room_lotto,
       "복권",
       {"purse", "board", "ticket_1", "ticket_2", "ticket_3", "ticket_4", "ticket_5", "ticket_6",
        "exit"}},
      {room_other, "기타", {"purse", "credits", "sound_toggle", "bgm_toggle", "exit"}},
  };
  for (const auto& c : cases) {
    test::TestGame t;
    openWith(t, c.screen, nullptr);
    const ScreenDescription d = t.game.describe();
    EXPECT_EQ(d.screen, t.world().screenName());
    EXPECT_EQ(d.title, c.title);
    EXPECT_EQ(ids(d), c.ids) << d.screen;
    // Every pressable place's box lies on the screen, so a tap at its centre lands.
    for (const Place& p : d.places) {
      EXPECT_GT(p.w, 0) << p.id;
      EXPECT_GE(p.x, 0) << p.id;
      EXPECT_LE(p.x + p.w, kLayoutWidth) << p.id;
      EXPECT_GE(p.y, 0) << p.id;
      EXPECT_LE(p.y + p.h, kLayoutHeight) << p.id;
    }
  }
}

TEST(ScreenDescription, NamesAndStatesInTheTellingStates) {
  const struct {
    const char* what;
    Room screen;
    std::function<void(GameState&)> setup;
    std::string id, name, state;
    bool enabled;
  } cases[] = {
      {"purse in the game's own amount text", room_play, [](GameState& gs) { gs.gold = 13750; },
       "purse", "소지금:1만3750원", "", true},
      {"lit upgrade row on the play screen", room_play, [](GameState& gs) { gs.gold = 1e6; },
       "nav_upgrade", "업글", "기본수금 살 수 있음", true},
      {"upgrade short of money", room_upgrade, [](GameState& gs) { gs.gold = 0; }, "upgrade_1",
       "기본수금(Lv1) 100원", "돈이 모자람", false},
      {"upgrade covered", room_upgrade, [](GameState& gs) { gs.gold = 100; }, "upgrade_1",
       "기본수금(Lv1) 100원", "살 수 있음", true},
      {"upgrade at its cap, shown as master", room_upgrade,
       [](GameState& gs) {
         gs.moneyLv = 130;
         gs.gold = 1e30;
       },
       "upgrade_1", "기본수금(Lv130) 마스터", "최고 레벨", false},
      {"upgrade at its cap below master", room_upgrade,
       [](GameState& gs) {
         gs.autoLv = 100;
         gs.gold = 1e30;
       },
       "upgrade_2", "", "최고 레벨", false},
      {"property for sale", room_auction, [](GameState& gs) { gs.gold = 0; }, "property",
       "노점 (1/10)", "판매중", true},
      {"buy short of money", room_auction, [](GameState& gs) { gs.gold = 0; }, "auction_buy",
       "사기 1000원", "돈이 모자람", false},
      {"owned property sells", room_auction, [](GameState& gs) { gs.production1 = 1; },
       "auction_buy", "팔기 1000원", "보유 중", true},
      {"left arrow at the first property", room_auction, nullptr, "auction_left", "이전 매물", "",
       false},
      {"closed ticket", room_lotto, nullptr, "ticket_1", "복권 일천원", "닫힘", false},
      {"second tier's ticket", room_lotto, [](GameState& gs) { gs.lottoLv = 2; }, "ticket_6",
       "복권 백조원", "닫힘", false},
      {"tier button from level 100", room_lotto, [](GameState& gs) { gs.moneyLv = 100; },
       "lotto_up", "100억으로 로또업글!", "돈이 모자람", false},
      {"music off", room_other, [](GameState& gs) { gs.bgm = 0; }, "bgm_toggle", "배경음", "꺼짐",
       true},
      {"effects on", room_other, nullptr, "sound_toggle", "효과음", "켜짐", true},
  };
  for (const auto& c : cases) {
    test::TestGame t;
    openWith(t, c.screen, c.setup);
    const ScreenDescription d = t.game.describe();
    const Place* p = d.find(c.id);
    ASSERT_NE(p, nullptr) << c.what;
    if (!c.name.empty()) {
      EXPECT_EQ(p->name, c.name) << c.what;
    }
    EXPECT_EQ(p->state, c.state) << c.what;
    EXPECT_EQ(p->enabled, c.enabled) << c.what;
  }
}

TEST(ScreenDescription, LetterSpacedLabelsAreSpokenAsOneWord) {
  // A screen reader spells "업 글" syllable by syllable; every other text stays as written.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"업 글", "업글"},    {"뒤 로", "뒤로"},
      {"나가기", "나가기"}, {"대박수금 준비완료", "대박수금 준비완료"},
      {"업", "업"},         {"업 글 ", "업 글 "},
      {"a b", "a b"},       {"", ""}};
  for (const auto& [label, spoken] : cases) EXPECT_EQ(spokenWord(label), spoken) << label;
}

TEST(ScreenDescription, TheTierButtonIsListedOnlyFromLevelHundredAndAtTheFirstTier) {
  for (const auto& [moneyLv, lottoLv, listed] :
       {std::tuple{99.0, 1.0, false}, {100.0, 1.0, true}, {130.0, 2.0, false}}) {
    test::TestGame t;
    // Copies: a lambda cannot take a structured binding with every compiler the game builds on.
    const double money = moneyLv, lotto = lottoLv;
    openWith(t, room_lotto, [money, lotto](GameState& gs) {
      gs.moneyLv = money;
      gs.lottoLv = lotto;
    });
    EXPECT_EQ(t.game.describe().find("lotto_up") != nullptr, listed) << moneyLv << " " << lottoLv;
  }
}

TEST(ScreenDescription, ATicketReadsOpenOnceItReopens) {
  test::TestGame t;
  openWith(t, room_lotto, nullptr);
  t.step(kTicketTable[0].reopenSteps);
  const ScreenDescription d = t.game.describe();
  const Place* p = d.find("ticket_1");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->state, "열림");
  EXPECT_TRUE(p->enabled);
}

// A raid on the play screen, the thief spawned as the joystick's check spawns him. Then
// the purse is no longer worth robbing (the pay of a tap is raised past it), so the
// joystick's own check sends no other thief meanwhile.
Thief& raid(test::TestGame& t) {
  t.gs().gold = 100000;
  t.world().spawn<ThiefSay>(playlayout::kThiefSayStartX, playlayout::kThiefSayStartY, t.gs());
  Thief& thief = t.world().spawn<Thief>(playlayout::kThiefStartX, playlayout::kThiefStartY, t.gs());
  t.gs().money = 1e9;
  return thief;
}

TEST(ScreenDescription, TheThiefIsAButtonOnlyWhileHeRunsOnTheScreen) {
  test::TestGame t;
  openWith(t, room_play, nullptr);
  raid(t);
  t.step();
  // Still beyond the right edge: a tap could not reach him.
  EXPECT_EQ(t.game.describe().find("thief"), nullptr);
  t.step(20);
  const ScreenDescription running = t.game.describe();
  const Place* thief = running.find("thief");
  ASSERT_NE(thief, nullptr);
  EXPECT_LE(thief->x + thief->w, kLayoutWidth);
  // He moves, nothing read changes: the same revision over another box.
  t.step();
  const ScreenDescription later = t.game.describe();
  ASSERT_NE(later.find("thief"), nullptr);
  EXPECT_LT(later.find("thief")->x, thief->x);
  if (later.find("jackpot")->name == running.find("jackpot")->name &&
      later.find("purse")->name == running.find("purse")->name) {
    EXPECT_EQ(later.revision, running.revision);
  }
  t.gs().thiefCaught = 1;  // caught: no longer a thing to press
  EXPECT_EQ(t.game.describe().find("thief"), nullptr);
}

TEST(ScreenDescription, TheRevisionChangesWithWhatIsReadAndOnlyThen) {
  test::TestGame t;
  openWith(t, room_upgrade, [](GameState& gs) { gs.gold = 0; });
  const std::uint64_t first = t.game.describe().revision;
  t.step(5);
  EXPECT_EQ(t.game.describe().revision, first);
  t.gs().gold = 100;  // the purse line, and the first button's state
  const std::uint64_t covered = t.game.describe().revision;
  EXPECT_NE(covered, first);
  EXPECT_EQ(t.game.describe().revision, covered);
  test::tapExit(t);  // another screen: another set of places
  EXPECT_NE(t.game.describe().revision, covered);
}

std::vector<std::string> said(test::TestGame& t) {
  return t.game.takeAnnouncements();
}

TEST(Announcements, SayWhatASightedPlayerSeesHappen) {
  test::TestGame t;
  openWith(t, room_play, nullptr);
  said(t);
  EXPECT_TRUE(said(t).empty());  // taken: said once

  // The jackpot, once its cooldown has run.
  t.step(900);
  EXPECT_EQ(said(t), std::vector<std::string>{"대박수금 준비완료"});

  // A thief comes and is caught; another comes and gets away.
  Thief& first = raid(t);
  t.step(25);
  const Entity::Box box = first.imageBox();
  t.tap(box.x + box.w / 2, box.y + box.h / 2);
  EXPECT_EQ(said(t), (std::vector<std::string>{"도둑이 침입했습니다!", "도둑을 잡았습니다!"}));
  t.step(60);
  raid(t);
  t.step(Thief::kLifeSteps + 1);
  EXPECT_EQ(said(t),
            (std::vector<std::string>{"도둑이 침입했습니다!", "도둑이 돈을 가지고 달아났습니다."}));
}

TEST(Announcements, PurchasesSalesLotteryAndScreens) {
  test::TestGame t;
  openWith(t, room_upgrade, [](GameState& gs) { gs.gold = 100000; });
  EXPECT_EQ(said(t), std::vector<std::string>{"업글 화면"});
  t.tap(360, 300);
  EXPECT_EQ(said(t), std::vector<std::string>{"기본수금(Lv2) 구입"});

  test::tapExit(t);
  t.step();
  test::openScreen(t, room_auction);
  t.step();
  said(t);
  t.tap(360, 1080);
  t.tap(360, 1080);
  EXPECT_EQ(said(t), (std::vector<std::string>{"노점 구입, 1000원", "노점 판매, 1000원"}));

  test::tapExit(t);
  t.step();
  test::openScreen(t, room_lotto);
  t.step(kTicketTable[0].reopenSteps);
  said(t);
  t.gs().gold = 0;
  t.tap(190, 440);
  EXPECT_EQ(said(t), std::vector<std::string>{"자금이 부족하십니다. 다음에 다시 시도해주세요."});
  t.gs().gold = 1000;
  t.game.random().rig(0);  // the lowest draw
  t.tap(190, 440);
  const std::vector<std::string> result = said(t);
  ASSERT_EQ(result.size(), 1u);
  // The board's own words for whatever the draw paid.
  EXPECT_TRUE(result[0] == "안타깝네요, 꽝입니다..." || result[0].starts_with("축하드립니다! "))
      << result[0];
}

TEST(Announcements, AFrontEndThatNeverTakesThemKeepsOnlyTheLatest) {
  test::TestGame t;
  t.start();
  for (int i = 0; i < 40; ++i) t.world().announce(std::to_string(i));
  const std::vector<std::string> kept = said(t);
  ASSERT_EQ(kept.size(), World::kMaxAnnouncements);
  EXPECT_EQ(kept.back(), "39");
}

}  // namespace
}  // namespace orv
