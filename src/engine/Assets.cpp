#include "engine/Assets.hpp"

namespace orv {

std::optional<SoundId> soundByName(std::string_view name) {
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    if (kSounds[i].name == name) return static_cast<SoundId>(i);
  }
  return std::nullopt;
}

}  // namespace orv
