#pragma once
// Settings fixed when the game is built.

#include <string_view>

#ifndef ORVANELLE_BANNER_UNIT
// The advertising network's public test unit; a release build sets its own with
// -DORVANELLE_BANNER_UNIT=...
#define ORVANELLE_BANNER_UNIT "ca-app-pub-3940256099942544/6300978111"
#endif

namespace orv {

inline constexpr std::string_view kBannerUnit = ORVANELLE_BANNER_UNIT;

}  // namespace orv
