#pragma once
// What each screen holds when it is entered, and what it draws and plays. One file per
// screen: its builder (populate*) and, beside it, its needs (*Needs), which HaveReady puts in
// the order a front end is to have them ready.

#include <cstddef>
#include <span>

#include "engine/World.hpp"
#include "shell/HaveReady.hpp"
#include "state/GameState.hpp"

namespace orv {

// Every image a screen draws (the level pictures aside, see HaveReady) and every effect it
// plays, in the order they are worth having: its first frame's images first (`firstFrame`
// of them), its everyday ones before those that come and go.
struct ScreenNeeds {
  std::span<const ReadyImage> images;
  std::size_t firstFrame = 0;
  std::span<const SoundId> effects;
};

void populateBoot(World& world, GameState& gs);
void populatePlay(World& world, GameState& gs);
void populateUpgrade(World& world, GameState& gs);
void populateAuction(World& world, GameState& gs);
void populateLotto(World& world, GameState& gs);
void populateOther(World& world, GameState& gs);

ScreenNeeds bootNeeds();
ScreenNeeds playNeeds();
ScreenNeeds upgradeNeeds();
ScreenNeeds auctionNeeds();
ScreenNeeds lottoNeeds();
ScreenNeeds otherNeeds();

}  // namespace orv
