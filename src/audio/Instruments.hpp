#pragma once
// The synthesizer's instruments. Each one turns a single note into samples; the score player
// (SoundRenderer) places the notes and mixes them.

#include <cstdint>
#include <span>

namespace orv {

enum class Instrument : std::uint8_t {
  // Tuned, sounding while the key is held.
  lead,      // soft square lead with a late vibrato
  brass,     // two saws through a swelling filter: stabs and fanfares
  pad,       // three detuned saws, slow to rise: the harmony bed
  bass,      // round finger bass
  funkBass,  // resonant synth bass with a snappy filter
  // Tuned, struck or plucked: they decay by themselves and a damper stops them when the key lifts.
  epiano,   // FM electric piano
  marimba,  // wooden bars
  vibes,    // vibraphone with its tremolo
  pluck,    // plucked string (Karplus-Strong)
  bell,     // FM bell, lightly damped after the key lifts
  chime,    // small bright metal, the coins' ting; rings on
  // Percussion: length and pitch are their own unless noted.
  kick,
  snare,
  clap,
  hat,
  openHat,
  ride,
  crash,
  shaker,
  brush,
  rim,        // woody click at the note's pitch
  tom,        // at the note's pitch
  conga,      // at the note's pitch
  cowbell,    // at the note's pitch
  woodblock,  // at the note's pitch
  // Paper, for the banknote sounds.
  paper,  // a swish of paper whose brightness follows the note's pitch, as long as the note
  snap,   // a short flick of a note
};

struct NoteSpec {
  double hz = 440;
  int gateSamples = 0;  // how long the key is held
  float velocity = 1;   // 0 to 1
  int sampleRate = 44100;
  std::uint32_t seed = 1;  // the note's own noise
};

// How many samples the note sounds for, release included. Cheap: no rendering.
int noteSamples(Instrument instrument, const NoteSpec& note);

// Writes the note's samples into out, whose size is noteSamples() or less (a note cut short by
// the end of the sound). Peaks stay near the velocity, so parts can be balanced by ear-free
// arithmetic. The note starts and ends at silence: no click.
void renderNote(Instrument instrument, const NoteSpec& note, std::span<float> out);

}  // namespace orv
