#pragma once
// The save file "orvanelle.ini": section "save", thirty numeric keys.
//
// load reads the file's current text every time (nothing is cached); save writes the
// thirty keys in their fixed order and keeps every key and section the game does not know
// exactly as it found them. Numbers are written in their shortest exact text, so a load
// right after a save leaves every field as it was, bit for bit.

#include <span>
#include <string>
#include <string_view>

#include "engine/Platform.hpp"
#include "state/GameState.hpp"

namespace orv {

struct SaveKey {
  std::string_view key;
  double GameState::*member;
};
// The thirty keys, in the order they are written and read.
std::span<const SaveKey> saveKeys();

inline constexpr std::string_view kSaveFileName = "orvanelle.ini";
inline constexpr std::string_view kSaveSection = "save";

struct LoadReport {
  int keysRead = 0;      // known keys that held a finite number
  int keysInvalid = 0;   // known keys present whose value does not read as one
  bool damaged = false;  // worth keeping a copy: an invalid key, or text with no key read
};

// initLatePrices, then every saved field from the file; a key that is missing or does not
// read as a finite number gives that field its new-game value. Derived fields are left
// alone. A damaged file is handed to storage.keepDamagedCopy before anything can replace it.
LoadReport load(GameState& gs, Storage& storage);

// Writes the thirty keys (keeping what else the file holds), then recomputes money,
// moneyPrice and the four upgrade prices from the levels, in that order. False when the
// write failed: the old file then stays as it was, and the game goes on.
bool save(GameState& gs, Storage& storage);

// The pieces of load and save, for tests and tools.
LoadReport readSaveText(std::string_view text, GameState& gs);
std::string writeSaveText(const GameState& gs, std::string_view previous);

}  // namespace orv
