#pragma once
// The names of every image and sound, as ids the core passes to the platform.
// The image table (size, origin, frames) lives beside the SVGs in assets/images.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace orv {

enum class SpriteId : std::uint16_t {
#define SPRITE(name, w, h, ox, oy, frames) name,
#include "assets/images/sprites.inc"
#undef SPRITE
  none,
};

struct SpriteInfo {
  std::string_view name;
  int width;    // layout pixels
  int height;   // layout pixels
  int originX;  // the point drawn at the entity's position, from the image's top-left
  int originY;
  int frames;  // 1, or the number of spr_name_N.svg files
};

inline constexpr SpriteInfo kSprites[] = {
#define SPRITE(name, w, h, ox, oy, frames) {#name, w, h, ox, oy, frames},
#include "assets/images/sprites.inc"
#undef SPRITE
};
inline constexpr std::size_t kSpriteCount = sizeof(kSprites) / sizeof(kSprites[0]);
static_assert(kSpriteCount == static_cast<std::size_t>(SpriteId::none));

constexpr const SpriteInfo& spriteInfo(SpriteId id) {
  return kSprites[static_cast<std::size_t>(id)];
}
constexpr std::string_view spriteName(SpriteId id) {
  return id == SpriteId::none ? std::string_view("none") : spriteInfo(id).name;
}

enum class SoundId : std::uint8_t {
#define SOUND(name, isMusic, score) name,
#include "engine/sounds.inc"
#undef SOUND
};

struct SoundInfo {
  std::string_view name;
  bool isMusic;
};

inline constexpr SoundInfo kSounds[] = {
#define SOUND(name, isMusic, score) {#name, isMusic},
#include "engine/sounds.inc"
#undef SOUND
};
inline constexpr std::size_t kSoundCount = sizeof(kSounds) / sizeof(kSounds[0]);

constexpr std::string_view soundName(SoundId id) {
  return kSounds[static_cast<std::size_t>(id)].name;
}
constexpr bool isMusic(SoundId id) {
  return kSounds[static_cast<std::size_t>(id)].isMusic;
}
std::optional<SoundId> soundByName(std::string_view name);

}  // namespace orv
