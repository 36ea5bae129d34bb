#pragma once
// What the current screen offers a player who cannot see it or does not touch it: every
// button and other place a press lands on, with its Korean name, its state and its box, and
// the texts worth reading (the purse line, the jackpot line, the lottery board). Front ends
// read this one description (a screen reader's layer, the keyboard's focus); none of them
// knows a screen of its own.
//
// Each screen's file says its own places (describe<Builder>, declared in Screens.hpp), so a
// new screen brings its description with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Entity.hpp"

namespace orv {

enum class PlaceRole : std::uint8_t { Button, Toggle, Text };

struct Place {
  std::string id;  // stable ASCII id: "nav_upgrade", "upgrade_2", "ticket_1", "thief", ...
  PlaceRole role = PlaceRole::Text;
  std::string name;     // Korean, as a speaker reads it; amounts in the game's own text with 원
  std::string state;    // Korean ("켜짐", "살 수 있음", "닫힘", ...) or empty
  bool enabled = true;  // a press does something now
  // The box a tap lands in, layout pixels (left, top, width, height).
  double x = 0, y = 0, w = 0, h = 0;

  double centreX() const { return x + w / 2; }
  double centreY() const { return y + h / 2; }
  // Buttons and toggles take a press and the keyboard's focus; texts are only read.
  bool pressable() const { return role != PlaceRole::Text; }
};

struct ScreenDescription {
  std::string screen;         // the world's screen name, "room_play", ...
  std::string title;          // the screen's Korean name
  std::vector<Place> places;  // reading and focus order
  // Changes when a name, a state, `enabled` or the set of places changes; not when only a
  // box moves (the running thief).
  std::uint64_t revision = 0;

  const Place* find(std::string_view id) const;
};

// Builders' helpers: a place over an entity's image, and one over a fixed box.
Place placeOver(const Entity& e, std::string_view id, PlaceRole role, std::string_view name,
                std::string_view state = {}, bool enabled = true);
Place textPlace(std::string_view id, std::string_view name, double x, double y, double w, double h);

// A label the screen letter-spaces ("업 글", "뒤 로") as a speaker says it ("업글", "뒤로"): a
// screen reader reads the spaced form syllable by syllable. Any other text is kept as it is.
std::string spokenWord(std::string_view label);

// The Korean words of the states, one spelling for every screen.
namespace placestate {
inline constexpr std::string_view kOn = "켜짐";
inline constexpr std::string_view kOff = "꺼짐";
inline constexpr std::string_view kAffordable = "살 수 있음";
inline constexpr std::string_view kShort = "돈이 모자람";
inline constexpr std::string_view kOwned = "보유 중";
inline constexpr std::string_view kForSale = "판매 중";
inline constexpr std::string_view kOpen = "열림";
inline constexpr std::string_view kClosed = "닫힘";
inline constexpr std::string_view kTopLevel = "최고 레벨";
}  // namespace placestate

}  // namespace orv
