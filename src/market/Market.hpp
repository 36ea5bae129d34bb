#pragma once
// What the market's entities share: the shown property, its picture and whether it is
// owned, and "showing" it (the cached price and the picture brought up to date).

#include <string_view>

#include "engine/Assets.hpp"
#include "engine/World.hpp"
#include "state/GameState.hpp"

namespace orv {

// The shown property, 1 to 10. production only ever holds these; anything else (a value
// set by hand from the headless runner) reads as the nearest end.
int shownProperty(const GameState& gs);

// A property is for sale while its owned flag is 0.
bool isOwned(const GameState& gs, int k);

SpriteId propertyPicture(int k);
// What property k's picture shows, in Korean, for a player who cannot see it.
std::string_view propertyName(int k);

// productionPrice becomes the shown property's price field, and the picture shows it.
void showProperty(World& world, GameState& gs);

}  // namespace orv
