#pragma once
// Scores: every sound of the game is written as notes, one line of notes per part, in the
// small text notation below, and played by the synthesizer.
//
// NOTATION (one part's notes; spaces and line breaks between items are free)
//   C4 F#3 Bb5   a note: letter A-G, then # or b, then the octave (C4 middle C, A4 440 Hz)
//   r            a rest
//   [C4 E4 G4]   a chord: its notes sound together and share one length
//   w h q e s z t
//                lengths, written straight after a note, rest, chord or step: whole, half,
//                quarter, eighth, sixteenth, thirty-second, eighth-note triplet (a third of a
//                beat). A '.' after the letter dots it; '+' ties more lengths on: C4h+e, rq.
//                A note without a length takes the last one; a length on its own just sets it.
//   '            after a note or chord: staccato, the key lifts at half the length
//   x X o -      percussion steps of the current length: hit, accented hit, soft hit, silence.
//                A step sounds the last note's pitch (middle C until a note is given); x, X
//                and o take a length like notes: Xw
//   =G5          sets that pitch without playing it
//   !pp !p !mp !mf !f !ff
//                how loud the notes that follow are (mf until told)
//   ^5 ^-2       play what follows that many semitones higher or lower
//   @name        play the score's phrase of that name
//   ( ... )3     play the group three times
//   |            a bar line: the reader checks that a bar really ends here
//
// A phrase or a group starts with the length, loudness, key and pitch in force where it is
// played, and what it changes ends with it (a repeated group starts each time afresh).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "audio/Instruments.hpp"

namespace orv {

struct Part {
  Instrument instrument;
  float level;   // the part's share of the mix: 1 is a note at full strength
  float reverb;  // how much of it goes to the room: 0 dry to 1
  std::string_view notes;
};

struct Phrase {
  std::string_view name;
  std::string_view notes;
};

struct Score {
  double bpm = 120;        // quarter notes a minute
  int beatsPerBar = 4;     // quarter notes a bar, for the bar-line checks
  double swing = 0.5;      // the share of each beat its first eighth takes: 0.5 plays straight
  double tailSeconds = 0;  // after the last note ends, for the last release and the room's echo
  double room = 1;         // the room's size: its reverb time in seconds
  float gain = 1;          // the whole mix, before the limiter
  std::span<const Part> parts;
  std::span<const Phrase> phrases = {};
};

struct Note {
  double beat = 0;   // start, in beats from the start of the score
  double beats = 0;  // written length in beats
  int key = 60;      // MIDI key number: 60 is C4
  float velocity = 0;
  bool staccato = false;
};

// Reads one part's notes in order, following phrases and repeats. Stops at the end or at the
// first mistake in the notes, which error() then describes.
class NoteReader {
 public:
  NoteReader(const Score& score, std::string_view notes);

  // The next note; false at the end of the part or at a mistake.
  bool next(Note& note);

  // Where the part has got to, in beats: after the last next(), its full length.
  double beat() const { return beat_; }

  // Empty while the notes are sound; otherwise what is wrong, and where (errorText()).
  std::string_view error() const { return error_; }
  // The notes from the mistake on, to find it.
  std::string_view errorText() const;

 private:
  struct State {
    double length = 1;
    float velocity = 0.75f;
    int transpose = 0;
    int key = 60;
  };
  struct Frame {
    std::string_view text;
    std::size_t at = 0;
    std::size_t groupStart = 0;  // for a group: where its notes begin, to repeat them
    int repeatsLeft = 0;         // for a group: passes still to play after this one
    State entry;                 // what the frame started with
    State state;
  };
  static constexpr int kMaxDepth = 12;

  bool fail(std::string_view message);
  bool step(Note& note);  // reads one item; true when it produced a note
  bool readLength(double& length);
  bool readPitch(int& key);
  bool openGroup();
  bool closeGroup();
  bool callPhrase();
  Frame& top() { return frames_[depth_ - 1]; }
  char peek();

  const Score& score_;
  Frame frames_[kMaxDepth];
  int depth_ = 0;
  double beat_ = 0;
  std::string_view error_;
  // A chord read at once and handed out a note at a time.
  int chordKeys_[8] = {};
  int chordCount_ = 0;
  int chordNext_ = 0;
  Note chordNote_;
};

// The length of the longest part, in beats.
double scoreBeats(const Score& score);
// The whole sound: its parts and the tail after them.
double scoreSeconds(const Score& score);

}  // namespace orv
