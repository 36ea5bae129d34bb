#pragma once
// The three music tracks, as the credits name them. All three are this game's own,
// synthesized from the scores in audio/scores.

#include <string_view>

#include "engine/Assets.hpp"

namespace orv {

struct TrackCredit {
  SoundId track;
  std::string_view title;
  std::string_view composer;
  std::string_view site;
};

inline constexpr TrackCredit kTrackCredits[] = {
    {SoundId::sou_bgm1, "Coin Garden", "Vantorek", "https://vantorek.example"},
    {SoundId::sou_bgm2, "Lucky Number Swing", "Vantorek", "https://vantorek.example"},
    {SoundId::sou_bgm3, "Bazaar Strut", "Vantorek", "https://vantorek.example"},
};

inline constexpr std::string_view kLicenceAddress = "http://creativecommons.org/licenses/by/3.0/";

}  // namespace orv
