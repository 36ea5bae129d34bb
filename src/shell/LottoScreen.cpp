#include <string>

#include "lottery/LottoBgm.hpp"
#include "lottery/LottoBoard.hpp"
#include "lottery/LottoLayout.hpp"
#include "lottery/LottoTicket.hpp"
#include "lottery/LottoUp.hpp"
#include "play/GoldReadout.hpp"
#include "shell/Backdrop.hpp"
#include "shell/Navigation.hpp"
#include "shell/Screens.hpp"

namespace orv {

// The six tickets live across screens (made on the boot screen) and show themselves here.
void populateLotto(World& world, GameState& gs) {
  world.spawn<Backdrop>(0, 0, gs).show(SpriteId::spr_bgLotto);
  world.spawn<GoldReadout>(0, 0, gs);
  world.spawn<LottoBgm>(0, 0, gs);
  world.spawn<LottoBoard>(lottolayout::kBoardX, lottolayout::kBoardY, gs);
  world.spawn<LottoUp>(lottolayout::kTierButtonX, lottolayout::kTierButtonY, gs);
  spawnBackButton(world, gs);
}

// The board, the six tickets (the amount each costs, open or closed), the tier button while
// it is shown.
void describeLotto(const World& world, const GameState& gs, ScreenDescription& out) {
  out.title = "복권";
  out.places.push_back(pursePlace(gs));
  if (const LottoBoard* board = world.first<LottoBoard>()) {
    out.places.push_back(placeOver(*board, "board", PlaceRole::Text, boardLine(gs)));
  }
  world.forEachLive([&](const Entity& e) {
    for (int k = 1; k <= kTickets; ++k) {
      const TicketRow& row = kTicketTable[static_cast<std::size_t>(k - 1)];
      if (e.kind() != row.kind) continue;
      const bool open = lottoOpen(gs, k) == 1;
      out.places.push_back(
          placeOver(e, "ticket_" + std::to_string(k), PlaceRole::Button,
                    std::string("복권 ") + std::string(ticketLabel(row, gs.lottoLv)) + "원",
                    open ? placestate::kOpen : placestate::kClosed, open));
    }
  });
  if (const LottoUp* up = world.first<LottoUp>();
      up != nullptr && gs.moneyLv >= LottoUp::kFromMoneyLv) {
    const bool covered = gs.gold >= LottoUp::kTier2Price;
    out.places.push_back(placeOver(*up, "lotto_up", PlaceRole::Button, "100억으로 로또업글!",
                                   covered ? placestate::kAffordable : placestate::kShort,
                                   covered));
  }
  describeBackButton(world, out.places);
}

namespace {
constexpr ReadyImage kLottoImages[] = {{SpriteId::spr_bgLotto, 0},    {SpriteId::spr_exit, 0},
                                       {SpriteId::spr_lotto0, 0},     {SpriteId::spr_lotto1, 0},
                                       {SpriteId::spr_lottoBoard, 0}, {SpriteId::spr_button30, 0},
                                       {SpriteId::spr_button31, 0}};
// The tickets' draws (nothing, a prize, a large prize) and the tier button's.
constexpr SoundId kLottoEffects[] = {SoundId::sou_lotto0, SoundId::sou_lotto1, SoundId::sou_lotto2,
                                     SoundId::sou_buy, SoundId::sou_menu};
}  // namespace

ScreenNeeds lottoNeeds() {
  return {kLottoImages, std::size(kLottoImages), kLottoEffects};
}

}  // namespace orv
