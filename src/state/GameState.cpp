/*
 * Reaches the fields of GameState by name or by number. The field lists expand into constant
 * tables of member pointers, and each lookup applies an entry to the state it is given, so the
 * tables themselves hold no game values.
 */
#include "state/GameState.hpp"

#include <cassert>
#include <iterator>

namespace orv {
namespace {

// The text of each name is the member's own identifier, so renaming a member also changes what
// fieldByName accepts.
constexpr FieldInfo kFields[] = {
#define ORV_FIELD_ENTRY(name, initial) {#name, &GameState::name},
#define ORV_SAVED_FIELD_ENTRY(name, initial, key) {#name, &GameState::name},
    ORV_GAME_STATE_FIELDS(ORV_FIELD_ENTRY, ORV_SAVED_FIELD_ENTRY)
#undef ORV_SAVED_FIELD_ENTRY
#undef ORV_FIELD_ENTRY
};

// Each family's members by number, from the family's own list.
#define ORV_MEMBER(name, ...) &GameState::name,
constexpr double GameState::*kOwned[] = {ORV_PROPERTIES(ORV_PROPERTY_OWNED, ORV_MEMBER)};
constexpr double GameState::*kPrices[] = {ORV_PROPERTIES(ORV_PROPERTY_PRICE, ORV_MEMBER)};
constexpr double GameState::*kOpen[] = {ORV_TICKETS(ORV_TICKET_OPEN, ORV_MEMBER)};
constexpr double GameState::*kLate[] = {ORV_LATE_LEVELS(ORV_LATE_PRICE, ORV_MEMBER)};
#undef ORV_MEMBER
static_assert(std::size(kOwned) == kProperties && std::size(kPrices) == kProperties);
static_assert(std::size(kOpen) == kTickets && std::size(kLate) == 30);

}  // namespace

std::span<const FieldInfo> gameStateFields() {
  return kFields;
}

// Compares names exactly, one by one, and gives nullopt when none matches.
std::optional<double GameState::*> fieldByName(std::string_view name) {
  for (const FieldInfo& f : kFields) {
    if (f.name == name) return f.member;
  }
  return std::nullopt;
}

// Numbers start at 1, so k must lie in 1 to kProperties; it is not checked here. The reference
// writes straight into gs.
double& productionOwned(GameState& gs, int k) {
  return gs.*kOwned[k - 1];
}
double& productionPriceOf(GameState& gs, int k) {
  return gs.*kPrices[k - 1];
}
double& lottoOpen(GameState& gs, int k) {
  return gs.*kOpen[k - 1];
}
// Takes the level itself, 101 to 130: 101 is entry 0 and 130 is entry 29.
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
