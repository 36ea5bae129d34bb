#pragma once
// A save file the player hands the game (an import, a backup to bring back), judged before
// anything changes: read as a load reads it, then held against what play can reach.

#include <string>
#include <string_view>

namespace orv {

// Why a file is not taken, the first reason that holds, in this order.
enum class SaveRefusal {
  none = 0,
  notASave = 1,             // no key of the save at all: a photo, an empty file
  damaged = 2,              // the load would call it damaged (a value that does not read as a
                            // finite number, such as nan, 1e309 or 0x1F; a repeated key; junk)
  negative = 3,             // an amount or a level below zero
  levelOutsideTables = 4,   // a level that is not whole or lies beyond its table
  intervalNotPositive = 5,  // the automatic income's interval or the fever's length <= 0
  notOwnedOrNot = 6,        // a property neither owned (1) nor not (0)
};

SaveRefusal checkSaveText(std::string_view text);

// The purse a save file holds, written as the game writes amounts ("1억120만원"), or an empty
// text when the file holds no purse that reads.
std::string savedPurseText(std::string_view text);

}  // namespace orv
