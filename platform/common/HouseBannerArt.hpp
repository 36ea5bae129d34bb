#pragma once
// What the banner stand-in shows on every front end: the game's own house banner. Its
// picture (banner.svg beside the game's images, made by tools/art/banner.py) fills the
// banner, and the game's name and its line are written over its quiet band at the banner's
// size. Nothing here reaches a network or counts anything.

#include <cstdint>
#include <string_view>

namespace orv {

inline constexpr std::string_view kHouseBannerImage = "banner";  // banner.svg
inline constexpr double kHouseBannerUnits = 640;  // the picture's width in its own units

// The banner's words, and where they stand in the picture's 640 x 100 units (left edge and
// vertical centre, font size).
struct HouseBannerText {
  const char* text;
  double left, centreY, size;
  bool bold;
};
inline constexpr HouseBannerText kHouseBannerName{"Orvanelle", 104, 37, 36, true};
inline constexpr HouseBannerText kHouseBannerLine{"톡톡 두드려 부자 되기!", 106, 71, 23, false};

struct HouseBannerColour {
  std::uint8_t r, g, b;
};
inline constexpr HouseBannerColour kHouseBannerInk{43, 35, 64};       // the words
inline constexpr HouseBannerColour kHouseBannerCream{255, 243, 200};  // while no picture is there

}  // namespace orv
