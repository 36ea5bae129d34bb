#pragma once
// The game's screens. room_play is the hub; the boot screen runs start-up once.

#include "engine/World.hpp"

namespace orv {

enum Room : ScreenId {
  room_boot,
  room_play,
  room_upgrade,
  room_auction,
  room_lotto,
  room_other,
};

}  // namespace orv
