#pragma once
// The game's screens, listed once: the enum, the screens the game defines (Game.cpp), their
// builders and needs (shell/Screens.hpp) and the tests that visit every screen are all made
// from ORV_SCREENS. room_play is the hub; the boot screen runs start-up once.
//
// ORV_SCREENS(X) calls X(name, Builder) for every screen: room_<name> is its id, and
// populate<Builder> and <name>Needs, in shell/<Builder>Screen.cpp, build it and say what it
// draws and plays.

#include "engine/World.hpp"

namespace orv {

// clang-format off
#define ORV_SCREENS(X)  \
  X(boot, Boot)         \
  X(play, Play)         \
  X(upgrade, Upgrade)   \
  X(auction, Auction)   \
  X(lotto, Lotto)       \
  X(other, Other)
// clang-format on

enum Room : ScreenId {
#define ORV_ROOM_ID(name, Builder) room_##name,
  ORV_SCREENS(ORV_ROOM_ID)
#undef ORV_ROOM_ID
};

#define ORV_COUNT_ROOM(name, Builder) +1
inline constexpr int kRoomCount = 0 ORV_SCREENS(ORV_COUNT_ROOM);
#undef ORV_COUNT_ROOM

}  // namespace orv
