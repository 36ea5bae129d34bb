#pragma once
// The score of every sound, by its id.

#include "audio/Score.hpp"
#include "engine/Assets.hpp"

namespace orv {

const Score& scoreOf(SoundId sound);

}  // namespace orv
