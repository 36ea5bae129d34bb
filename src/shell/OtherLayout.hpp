#pragma once
// Where things stand on the settings and credits screen, layout pixels (720 x 1280). The
// purse line keeps the top left, the top right is left to the exit button, the toggles sit
// low within a thumb's reach, and nothing reaches the banner strip from y 1180 down.

namespace orv::otherlayout {

// Every credit line is centred on this axis.
inline constexpr double kCreditAxisX = 360;
inline constexpr double kCreditTopY = 280;      // middle of the first line
inline constexpr double kCreditLineStep = 30;   // between lines of a group
inline constexpr double kCreditGroupStep = 72;  // from a group's last line to the next's first

// The maker's name, second line of the credits: where the hidden counter listens.
inline constexpr double kCheatX = kCreditAxisX;
inline constexpr double kCheatY = kCreditTopY + kCreditLineStep;
inline constexpr double kCheatHalfWidth = 110;
inline constexpr double kCheatHalfHeight = 18;

// The two toggles (160 x 110 each: y 945 to 1055), side by side.
inline constexpr double kSoundToggleX = 230;
inline constexpr double kBgmToggleX = 490;
inline constexpr double kToggleY = 1000;

}  // namespace orv::otherlayout
