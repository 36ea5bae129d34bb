#include "lottery/LottoTables.hpp"

namespace orv {

double ticketCost(const TicketRow& row, double lottoLv) {
  return lottoLv == 2 ? row.tier2Cost : row.tier1Cost;
}

std::string_view ticketLabel(const TicketRow& row, double lottoLv) {
  return lottoLv == 2 ? row.tier2Label : row.tier1Label;
}

const PrizeBand& prizeBand(long long drawn) {
  for (const PrizeBand& band : kPrizeBands) {
    if (band.exact ? drawn == band.high : drawn <= band.high) return band;
  }
  return kPrizeBands.back();  // a number above 1000 cannot be drawn; it wins nothing
}

}  // namespace orv
