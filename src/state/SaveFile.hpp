#pragma once
// The save file "orvanelle.ini": section "save", thirty numeric keys.
//
// load reads the file's current text every time (nothing is cached); save writes the
// thirty keys in their fixed order and keeps the keys, sections and comments the game does
// not know as it found them. Numbers are written in their shortest exact text, so a load
// right after a save leaves every field as it was, bit for bit.
//
// What a damaged file yields: every known key of section "save" whose value reads as a
// finite decimal number keeps that value (the first such line when a key is repeated);
// every other key takes its new-game value. A file is damaged, and worth a copy before the
// next save replaces it, when it holds a known key that does not read, repeats a known key,
// holds text with no known key that reads, or holds lines that a save would drop: lines
// that are not text (control characters, binary data), text that is neither a section, a
// key, a comment nor blank (a cut-off line), or more unknown text than the file keeps.
// A file in UTF-16 with its byte order mark reads as its UTF-8 text, and is written in
// UTF-8 by the next save.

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
// The saved fields' keys, in the order they are written and read: every S(...) of
// ORV_GAME_STATE_FIELDS, thirty today.
std::span<const SaveKey> saveKeys();
#define ORV_NOT_COUNTED(name, initial)
#define ORV_COUNT_SAVED(name, initial, key) +1
inline constexpr int kSaveKeyCount = 0 ORV_GAME_STATE_FIELDS(ORV_NOT_COUNTED, ORV_COUNT_SAVED);
#undef ORV_COUNT_SAVED
#undef ORV_NOT_COUNTED

inline constexpr std::string_view kSaveSection = "save";

// The most unknown text (other keys, sections, comments; bytes) a save carries over. More
// than this is not a file anyone edits by hand: a save then writes the thirty keys alone,
// so an autosave stays small and quick.
inline constexpr std::size_t kMaxKeptText = 64 * 1024;

struct LoadReport {
  int keysRead = 0;      // known keys that held a finite number
  int keysInvalid = 0;   // lines of known keys whose value does not read as one
  int keysRepeated = 0;  // lines of known keys after a first one
  int linesDropped = 0;  // lines a save would not carry over
  bool damaged = false;  // worth keeping a copy (see above)
  // The file is there but could not be read: nothing was loaded, every field kept its value.
  bool unreadable = false;
};

// initLatePrices, then every saved field from the file; a key that is missing or does not
// read as a finite number gives that field its new-game value. Derived fields are left
// alone. A damaged file is handed to storage.keepDamagedCopy before anything can replace it.
// A file that could not be read loads nothing (report.unreadable).
LoadReport load(GameState& gs, Storage& storage);

// Writes the thirty keys (keeping what else the file holds), then recomputes money,
// moneyPrice and the four upgrade prices from the levels, in that order. False when the
// write failed: the old file then stays as it was, and the game goes on. Nothing is written
// while the file cannot be read, nor ever in a run whose start could not read it
// (gs.playsUnsaved).
bool save(GameState& gs, Storage& storage);

// The pieces of load and save, for tests and tools.
LoadReport readSaveText(std::string_view text, GameState& gs);
std::string writeSaveText(const GameState& gs, std::string_view previous);

}  // namespace orv
