#pragma once
// The layout's bottom strip is the banner advertisement's: no screen puts anything a player
// taps there (layout pixels, 720 x 1280).

namespace orv {

inline constexpr double kBannerStripTop = 1180;

}  // namespace orv
