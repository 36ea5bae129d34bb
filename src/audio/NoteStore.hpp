#pragma once
// Where the renderer keeps the notes it has rendered. A track plays the same note many times,
// and rendering each distinct note once is most of what keeps its synthesis fast; but keeping
// every note for the whole track would take tens of MB. So the notes go through a store of a
// fixed size, planned before the first note is rendered, since the score says when every note
// comes back: each use of a note finds it where an earlier use left it, or renders it into a
// free stretch of the store, putting out the notes that come back last to make room.
//
// A note put out of the store may wait for its next use in the spare room: the part of the
// finished sound's samples that the limiter has not reached yet, free until it does. A note
// sample (a float) takes two 16-bit output samples there, so spare sample f lies over output
// samples 2f and 2f + 1, and a note kept at f must come back before a note that starts at 2f.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orv {

struct NoteUse {
  std::uint32_t sound;  // the same for notes that sound alike, counted from 0
  std::size_t samples;  // its length
  std::size_t start;    // where it plays: the output before this sample may be written by then
};

// Where a use finds its note.
struct NoteSlot {
  enum class Where : std::uint8_t {
    rendered,  // rendered into the store at `offset` for this use
    stored,    // left in the store at `offset` by an earlier use
    spare,     // waiting in the spare room at `offset`
  };
  Where where;
  std::size_t offset;
};

// Just before use `before`, a note leaves the store for the spare room.
struct NoteMove {
  std::size_t before;
  std::size_t from, to, samples;
};

struct NotePlan {
  std::vector<NoteSlot> slots;  // one for each use
  std::vector<NoteMove> moves;  // in the order of their uses
};

// The uses in the order they are played, their starts never falling. The store holds
// `capacity` samples, at least as many as the longest note; the spare room `spare` samples.
NotePlan planNotes(std::span<const NoteUse> uses, std::size_t capacity, std::size_t spare);

}  // namespace orv
