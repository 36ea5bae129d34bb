#include "state/GameState.hpp"

#include <cassert>

namespace orv {
namespace {

constexpr FieldInfo kFields[] = {
#define ORV_FIELD_ENTRY(name, initial) {#name, &GameState::name},
    ORV_GAME_STATE_FIELDS(ORV_FIELD_ENTRY)
#undef ORV_FIELD_ENTRY
};

constexpr double GameState::*kOwned[kProperties] = {
    &GameState::production1,  &GameState::production2, &GameState::production3,
    &GameState::production4,  &GameState::production5, &GameState::production6,
    &GameState::production7,  &GameState::production8, &GameState::production9,
    &GameState::production10,
};
constexpr double GameState::*kPrices[kProperties] = {
    &GameState::productionPrice1,  &GameState::productionPrice2, &GameState::productionPrice3,
    &GameState::productionPrice4,  &GameState::productionPrice5, &GameState::productionPrice6,
    &GameState::productionPrice7,  &GameState::productionPrice8, &GameState::productionPrice9,
    &GameState::productionPrice10,
};
constexpr double GameState::*kOpen[kTickets] = {
    &GameState::lottoOpen1, &GameState::lottoOpen2, &GameState::lottoOpen3,
    &GameState::lottoOpen4, &GameState::lottoOpen5, &GameState::lottoOpen6,
};
constexpr double GameState::*kLate[30] = {
    &GameState::price101, &GameState::price102, &GameState::price103, &GameState::price104,
    &GameState::price105, &GameState::price106, &GameState::price107, &GameState::price108,
    &GameState::price109, &GameState::price110, &GameState::price111, &GameState::price112,
    &GameState::price113, &GameState::price114, &GameState::price115, &GameState::price116,
    &GameState::price117, &GameState::price118, &GameState::price119, &GameState::price120,
    &GameState::price121, &GameState::price122, &GameState::price123, &GameState::price124,
    &GameState::price125, &GameState::price126, &GameState::price127, &GameState::price128,
    &GameState::price129, &GameState::price130,
};

}  // namespace

std::span<const FieldInfo> gameStateFields() {
  return kFields;
}

std::optional<double GameState::*> fieldByName(std::string_view name) {
  for (const FieldInfo& f : kFields) {
    if (f.name == name) return f.member;
  }
  return std::nullopt;
}

double& productionOwned(GameState& gs, int k) {
  return gs.*kOwned[k - 1];
}
double& productionPriceOf(GameState& gs, int k) {
  return gs.*kPrices[k - 1];
}
double& lottoOpen(GameState& gs, int k) {
  return gs.*kOpen[k - 1];
}
double& latePrice(GameState& gs, int level) {
  return gs.*kLate[level - 101];
}
double productionOwned(const GameState& gs, int k) {
  return gs.*kOwned[k - 1];
}
double productionPriceOf(const GameState& gs, int k) {
  return gs.*kPrices[k - 1];
}
double lottoOpen(const GameState& gs, int k) {
  return gs.*kOpen[k - 1];
}
double latePrice(const GameState& gs, int level) {
  return gs.*kLate[level - 101];
}

}  // namespace orv
