#pragma once
// The five upgrades the shop sells, one row a button, top to bottom as they stand.

#include <array>
#include <string_view>

#include "state/GameState.hpp"

namespace orv {

// One field a purchase changes, and by how much (a negative step is subtracted).
struct FieldStep {
  double GameState::*field;
  double by;
};

struct UpgradeRow {
  std::string_view kind;   // the button's own kind name
  std::string_view label;  // shown as label + level + ")"
  double GameState::*level;
  double GameState::*price;
  double cap;  // buys while the level is below this
  std::array<FieldStep, 2> changes;
};

// The price line shows "마스터" instead of a price from this level on, on every button.
inline constexpr double kMasterLevel = 130;

// clang-format off
inline constexpr std::array<UpgradeRow, 5> kUpgrades = {{
    // kind       label           level                price                  cap  a purchase changes
    {"moneyUp",  "기본수금(Lv", &GameState::moneyLv, &GameState::moneyPrice, 130, {{{&GameState::moneyLv, 1},  {nullptr, 0}}}},
    {"autoUp",   "자동수금(Lv", &GameState::autoLv,  &GameState::autoPrice,  100, {{{&GameState::autoLv, 1},   {&GameState::autoInterval, -0.1}}}},
    {"fiverUp",  "피버수금(Lv", &GameState::fiverLv, &GameState::fiverPrice, 100, {{{&GameState::fiverLv, 1},  {&GameState::fiverTime, 0.2}}}},
    {"bounsUp",  "대박수금(Lv", &GameState::bounsLv, &GameState::bounsPrice, 100, {{{&GameState::bouns, 1},    {&GameState::bounsLv, 1}}}},
    {"luckyUp",  "행운수금(Lv", &GameState::luckyLv, &GameState::luckyPrice, 100, {{{&GameState::luckyLv, 1},  {&GameState::lucky, 1}}}},
}};
// clang-format on

}  // namespace orv
