#pragma once
// Every value the game keeps, in one record shared by all entities.
//
// All fields are doubles: flags hold 0 or 1, levels whole numbers, amounts and prices won.
// Each field is saved (see SaveFile), derived (recomputed from a level), run only (set at
// start-up or by an entity's creation) or a constant table. The list below is the only
// place the fields are named: the struct, the name table of the save file and of the
// headless runner's get/set are all made from it.
//
// ORV_GAME_STATE_FIELDS(F) calls F(name, first-start value) for every double field.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// clang-format off
#define ORV_GAME_STATE_FIELDS(F)                                                          \
  /* Purse and collection */                                                              \
  F(gold, 0)              /* money on hand, won; never negative */                        \
  F(moneyLv, 1)           /* collection level, 1 to 130 */                                \
  F(money, 1)             /* won per tap at moneyLv (derived) */                          \
  F(moneyPrice, 100)      /* price of the next collection level (derived) */              \
  /* Automatic collection */                                                              \
  F(autoInterval, 10.1)   /* seconds between automatic incomes; saved as "auto" */        \
  F(autoLv, 1)                                                                            \
  F(autoPrice, 100)       /* derived */                                                   \
  /* Luck */                                                                              \
  F(lucky, 1)             /* a tap is lucky when a draw of 0..300 is at most this */      \
  F(luckyLv, 1)                                                                           \
  F(luckyPrice, 100)      /* derived */                                                   \
  /* Jackpot */                                                                           \
  F(bouns, 5)             /* jackpot multiplier; bounsLv + 4 */                           \
  F(bounsLv, 1)                                                                           \
  F(bounsPrice, 100)      /* derived */                                                   \
  F(skillOn, 0)           /* jackpot ready (run only) */                                  \
  /* Fever */                                                                             \
  F(fiver, 0)             /* fever gauge, points; no lower bound (run only) */            \
  F(fiverFull, 300)       /* gauge threshold (run only) */                                \
  F(fiverOn, 0)           /* fever running (run only) */                                  \
  F(fiverLv, 1)                                                                           \
  F(fiverTime, 5)         /* fever length, seconds */                                     \
  F(fiverPrice, 100)      /* derived */                                                   \
  /* Property market */                                                                   \
  F(production, 1)        /* the property shown on the market, 1 to 10 (run only) */      \
  F(productionPrice, 1000) /* cached price of the shown property (run only) */            \
  F(production1, 0) F(production2, 0) F(production3, 0) F(production4, 0)                \
  F(production5, 0) F(production6, 0) F(production7, 0) F(production8, 0)                \
  F(production9, 0) F(production10, 0)                                                    \
  F(productionPrice1, 1000) F(productionPrice2, 5000) F(productionPrice3, 25000)          \
  F(productionPrice4, 70000) F(productionPrice5, 450000) F(productionPrice6, 1800000)     \
  F(productionPrice7, 5000000) F(productionPrice8, 24000000)                              \
  F(productionPrice9, 72000000) F(productionPrice10, 150000000)                           \
  /* Lottery (run only) */                                                                \
  F(lottoLv, 1)           /* tier in force, 1 or 2 */                                     \
  F(lottoOpen1, 0) F(lottoOpen2, 0) F(lottoOpen3, 0)                                      \
  F(lottoOpen4, 0) F(lottoOpen5, 0) F(lottoOpen6, 0)                                      \
  F(lottoHow, -1)         /* prize of the last draw; -1: nothing to show */               \
  F(goldLast, 0)          /* gold right after paying for the last ticket */               \
  F(noGold, 0)            /* the last ticket tap found gold short */                      \
  /* Settings (run only, on at every start) */                                            \
  F(sound, 1)                                                                             \
  F(bgm, 1)                                                                               \
  /* Thief (run only) */                                                                  \
  F(thiefCaught, 0)                                                                       \
  /* Late base prices of upgrade levels 101 to 130 (constant, filled by every load) */    \
  F(price101, 0) F(price102, 0) F(price103, 0) F(price104, 0) F(price105, 0)              \
  F(price106, 0) F(price107, 0) F(price108, 0) F(price109, 0) F(price110, 0)              \
  F(price111, 0) F(price112, 0) F(price113, 0) F(price114, 0) F(price115, 0)              \
  F(price116, 0) F(price117, 0) F(price118, 0) F(price119, 0) F(price120, 0)              \
  F(price121, 0) F(price122, 0) F(price123, 0) F(price124, 0) F(price125, 0)              \
  F(price126, 0) F(price127, 0) F(price128, 0) F(price129, 0) F(price130, 0)
// clang-format on

struct GameState {
#define ORV_DECLARE_FIELD(name, initial) double name = initial;
  ORV_GAME_STATE_FIELDS(ORV_DECLARE_FIELD)
#undef ORV_DECLARE_FIELD

  // Unit words of formatBignum, index g standing for 10000^g; filled at start-up.
  std::array<std::string, 10> Bignum{};
};

// The name-to-field table.
struct FieldInfo {
  std::string_view name;
  double GameState::*member;
};
std::span<const FieldInfo> gameStateFields();
std::optional<double GameState::*> fieldByName(std::string_view name);

// Numbered families, k from 1: property k owned, its price, ticket k open, late price.
inline constexpr int kProperties = 10;
inline constexpr int kTickets = 6;
double& productionOwned(GameState& gs, int k);
double& productionPriceOf(GameState& gs, int k);
double& lottoOpen(GameState& gs, int k);
double& latePrice(GameState& gs, int level);  // level 101 to 130
double productionOwned(const GameState& gs, int k);
double productionPriceOf(const GameState& gs, int k);
double lottoOpen(const GameState& gs, int k);
double latePrice(const GameState& gs, int level);

}  // namespace orv
