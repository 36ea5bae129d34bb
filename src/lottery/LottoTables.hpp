#pragma once
// The lottery's numbers: the six tickets at both tiers, and the prize bands of a draw.

#include <array>
#include <string_view>

#include "engine/Assets.hpp"
#include "state/GameState.hpp"

namespace orv {

struct TicketRow {
  std::string_view kind;
  int reopenSteps;   // 900 x k steps
  double tier1Cost;  // won
  std::string_view tier1Label;
  double tier2Cost;  // won, a million times the tier-1 cost
  std::string_view tier2Label;
};

// clang-format off
inline constexpr std::array<TicketRow, kTickets> kTicketTable = {{
    {"lotto1",  900,       1000, "일천",         1000000000, "십억"},
    {"lotto2", 1800,      10000, "일만",        10000000000, "백억"},
    {"lotto3", 2700,     100000, "십만",       100000000000, "천억"},
    {"lotto4", 3600,    1000000, "백만",      1000000000000, "일조"},
    {"lotto5", 4500,   10000000, "천만",     10000000000000, "십조"},
    {"lotto6", 5400,  100000000, "일억",    100000000000000, "백조"},
}};
// clang-format on

// A ticket's cost and label at the tier in force (lottoLv 1 or 2).
double ticketCost(const TicketRow& row, double lottoLv);
std::string_view ticketLabel(const TicketRow& row, double lottoLv);

// Prize bands of a draw from 0 to 1000, tested top to bottom: the first row that takes
// the number wins. A row takes exactly `low` when `exact`, else anything up to `high`, so
// 0 lands in the 100 x band with 2 to 10 and only 1 pays a thousand times.
struct PrizeBand {
  bool exact;
  long long high;   // the number itself for an exact row, else the band's upper bound
  double multiple;  // of the cost just paid
  SoundId sound;
};

// clang-format off
inline constexpr std::array<PrizeBand, 6> kPrizeBands = {{
    {true,     1, 1000, SoundId::sou_lotto2},
    {false,   10,  100, SoundId::sou_lotto2},
    {false,  100,   10, SoundId::sou_lotto1},
    {false,  300,    5, SoundId::sou_lotto1},
    {false,  900,    1, SoundId::sou_lotto1},
    {false, 1000,    0, SoundId::sou_lotto0},  // above 900: nothing
}};
// clang-format on

inline constexpr long long kLottoDrawMax = 1000;

const PrizeBand& prizeBand(long long drawn);

}  // namespace orv
