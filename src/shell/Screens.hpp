#pragma once
// What each screen holds when it is entered, and what it draws and plays. One file per
// screen: its builder (populate*) and, beside it, its needs (*Needs), which HaveReady puts in
// the order a front end is to have them ready. Declared here for every screen of ORV_SCREENS.

#include <cstddef>
#include <span>

#include "engine/World.hpp"
#include "shell/HaveReady.hpp"
#include "state/GameState.hpp"
#include "state/Rooms.hpp"

namespace orv {

// Every image a screen draws (the level pictures aside, see HaveReady) and every effect it
// plays, in the order they are worth having: its first frame's images first (`firstFrame`
// of them), its everyday ones before those that come and go.
struct ScreenNeeds {
  std::span<const ReadyImage> images;
  std::size_t firstFrame = 0;
  std::span<const SoundId> effects;
};

#define ORV_DECLARE_SCREEN(name, Builder)              \
  void populate##Builder(World& world, GameState& gs); \
  ScreenNeeds name##Needs();
ORV_SCREENS(ORV_DECLARE_SCREEN)
#undef ORV_DECLARE_SCREEN

// A screen's builder and needs, by its id.
struct ScreenDefinition {
  Room room;
  std::string_view name;  // "room_<name>"
  void (*populate)(World& world, GameState& gs);
  ScreenNeeds (*needs)();
};
inline constexpr ScreenDefinition kScreens[] = {
#define ORV_SCREEN_DEFINITION(name, Builder) \
  {room_##name, "room_" #name, populate##Builder, name##Needs},
    ORV_SCREENS(ORV_SCREEN_DEFINITION)
#undef ORV_SCREEN_DEFINITION
};
static_assert(std::size(kScreens) == kRoomCount);

}  // namespace orv
