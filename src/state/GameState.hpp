#pragma once
// Every value the game keeps, in one record shared by all entities.
//
// All fields are doubles: flags hold 0 or 1, levels whole numbers, amounts and prices won.
// Each field is saved (see SaveFile), derived (recomputed from a level), run only (set at
// start-up or by an entity's creation) or a constant table. The list below is the only
// place the fields are named: the struct, the save file's keys and their order, the
// numbered families' tables and the headless runner's get/set are all made from it.
//
// ORV_GAME_STATE_FIELDS(F, S) calls F(name, first-start value) for every field that is not
// saved and S(name, first-start value, key) for every saved one, `key` its name in the save
// file. The save file writes its keys in the order they stand here.
//
// The numbered families (the ten properties, the six tickets, the late prices of levels 101
// to 130) are lists of their numbers, X(handler, k, ...) each; the fields list expands
// them, and GameState.cpp makes each family's table of members from the same list.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// clang-format off
/* Property k, its first-start price. */
#define ORV_PROPERTIES(X, H)                                                              \
  X(H, 1, 1000) X(H, 2, 5000) X(H, 3, 25000) X(H, 4, 70000) X(H, 5, 450000)               \
  X(H, 6, 1800000) X(H, 7, 5000000) X(H, 8, 24000000) X(H, 9, 72000000)                   \
  X(H, 10, 150000000)
#define ORV_PROPERTY_OWNED(S, k, price) S(production##k, 0, production##k)
#define ORV_PROPERTY_PRICE(S, k, price) S(productionPrice##k, price, productionPrice##k)

/* Lottery ticket k. */
#define ORV_TICKETS(X, H) X(H, 1) X(H, 2) X(H, 3) X(H, 4) X(H, 5) X(H, 6)
#define ORV_TICKET_OPEN(F, k) F(lottoOpen##k, 0)

/* Upgrade levels with a late base price. */
#define ORV_LATE_LEVELS(X, H)                                                             \
  X(H, 101) X(H, 102) X(H, 103) X(H, 104) X(H, 105) X(H, 106) X(H, 107) X(H, 108)         \
  X(H, 109) X(H, 110) X(H, 111) X(H, 112) X(H, 113) X(H, 114) X(H, 115) X(H, 116)         \
  X(H, 117) X(H, 118) X(H, 119) X(H, 120) X(H, 121) X(H, 122) X(H, 123) X(H, 124)         \
  X(H, 125) X(H, 126) X(H, 127) X(H, 128) X(H, 129) X(H, 130)
#define ORV_LATE_PRICE(F, level) F(price##level, 0)

#define ORV_GAME_STATE_FIELDS(F, S)                                                       \
  /* Purse and collection */                                                              \
  S(gold, 0, gold)        /* money on hand, won; never negative */                        \
  S(moneyLv, 1, moneyLv)  /* collection level, 1 to 130 */                                \
  F(money, 1)             /* won per tap at moneyLv (derived) */                          \
  F(moneyPrice, 100)      /* price of the next collection level (derived) */              \
  /* Automatic collection */                                                              \
  S(autoInterval, 10.1, auto) /* seconds between automatic incomes */                     \
  S(autoLv, 1, autoLv)                                                                    \
  F(autoPrice, 100)       /* derived */                                                   \
  /* Luck */                                                                              \
  S(lucky, 1, lucky)      /* a tap is lucky when a draw of 0..300 is at most this */      \
  S(luckyLv, 1, luckyLv)                                                                  \
  F(luckyPrice, 100)      /* derived */                                                   \
  /* Jackpot */                                                                           \
  S(bouns, 5, bouns)      /* jackpot multiplier; bounsLv + 4 */                           \
  S(bounsLv, 1, bounsLv)                                                                  \
  F(bounsPrice, 100)      /* derived */                                                   \
  F(skillOn, 0)           /* jackpot ready (run only) */                                  \
  /* Fever */                                                                             \
  F(fiver, 0)             /* fever gauge, points; no lower bound (run only) */            \
  F(fiverFull, 300)       /* gauge threshold (run only) */                                \
  F(fiverOn, 0)           /* fever running (run only) */                                  \
  S(fiverLv, 1, fiverLv)                                                                  \
  S(fiverTime, 5, fiverTime) /* fever length, seconds */                                  \
  F(fiverPrice, 100)      /* derived */                                                   \
  /* Property market */                                                                   \
  F(production, 1)        /* the property shown on the market, 1 to 10 (run only) */      \
  F(productionPrice, 1000) /* cached price of the shown property (run only) */            \
  ORV_PROPERTIES(ORV_PROPERTY_OWNED, S) /* production1 to 10: owned, 0 or 1 */            \
  ORV_PROPERTIES(ORV_PROPERTY_PRICE, S) /* productionPrice1 to 10: the price, won */      \
  /* Lottery (run only) */                                                                \
  F(lottoLv, 1)           /* tier in force, 1 or 2 */                                     \
  ORV_TICKETS(ORV_TICKET_OPEN, F) /* lottoOpen1 to 6: the ticket can be bought */         \
  F(lottoHow, -1)         /* prize of the last draw; -1: nothing to show */               \
  F(goldLast, 0)          /* gold right after paying for the last ticket */               \
  F(noGold, 0)            /* the last ticket tap found gold short */                      \
  /* Settings (run only, on at every start) */                                            \
  F(sound, 1)                                                                             \
  F(bgm, 1)                                                                               \
  /* Thief (run only) */                                                                  \
  F(thiefCaught, 0)                                                                       \
  /* Late base prices of upgrade levels 101 to 130 (constant, filled by every load) */    \
  ORV_LATE_LEVELS(ORV_LATE_PRICE, F)
// clang-format on

// The unit words of large amounts: the empty word, then 만 (10^4) up to 무량대수 (10^68).
inline constexpr int kUnitWordCount = 18;

struct GameState {
#define ORV_DECLARE_FIELD(name, initial) double name = initial;
#define ORV_DECLARE_SAVED_FIELD(name, initial, key) double name = initial;
  ORV_GAME_STATE_FIELDS(ORV_DECLARE_FIELD, ORV_DECLARE_SAVED_FIELD)
#undef ORV_DECLARE_SAVED_FIELD
#undef ORV_DECLARE_FIELD

  // Unit words of formatBignum, index g standing for 10000^g (만 to 무량대수, 10^68); filled
  // at start-up.
  std::array<std::string, kUnitWordCount> Bignum{};
  // The start-up could not read the save file that is there: what the game holds is a new
  // game, which must never replace the player's file, so this run saves nothing.
  bool playsUnsaved = false;
};

// The name-to-field table.
struct FieldInfo {
  std::string_view name;
  double GameState::*member;
};
std::span<const FieldInfo> gameStateFields();
std::optional<double GameState::*> fieldByName(std::string_view name);

// Numbered families, k from 1: property k owned, its price, ticket k open, late price.
#define ORV_COUNT(H, ...) +1
inline constexpr int kProperties = 0 ORV_PROPERTIES(ORV_COUNT, _);
inline constexpr int kTickets = 0 ORV_TICKETS(ORV_COUNT, _);
#undef ORV_COUNT
double& productionOwned(GameState& gs, int k);
double& productionPriceOf(GameState& gs, int k);
double& lottoOpen(GameState& gs, int k);
double& latePrice(GameState& gs, int level);  // level 101 to 130
double productionOwned(const GameState& gs, int k);
double productionPriceOf(const GameState& gs, int k);
double lottoOpen(const GameState& gs, int k);
double latePrice(const GameState& gs, int level);

}  // namespace orv
