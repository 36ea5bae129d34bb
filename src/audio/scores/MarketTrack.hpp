#pragma once
// "Bazaar Strut", the market track: A dorian, 108 beats a minute, a sixteenth-note funk
// groove. Brass calls out the riff, the lead answers like a trader haggling, and the stalls'
// percussion (cowbell, clave, congas) never stops. The notation is described in
// audio/Score.hpp.
//
// Form (bars):  intro 4 | A 8 | B 8 | bridge 4 | A' 8 | ending 2   = 34 bars, 75.6 s
// Chords:  A       Am7 D9 Am7 D9 Am7 D9 Fmaj7 E7
//          B       Fmaj7 G6 Em7 Am7 Dm7 G7 Cmaj7 E7
//          bridge  Am7 Am7 D9 E7
//          ending  Fmaj7 E7 | Am

#include "audio/Score.hpp"

namespace orv::score {

inline constexpr Phrase kMarketPhrases[] = {
    // Brass: the two-bar riff of the A sections (Am7 then D9).
    {"riff",
     "rs A4s C5 D5 E5e G5e' rs E5s D5 C5 A4e' re |"
     "rs A4s C5 D5 F#5e A5e' rs F#5s E5 D5 C5e' re |"},
    {"swells", "(rw)2 | !mp [F#4 C5 E5]w | !f [G#4 D5 E5]h. rq |"},
    {"stops",
     "[A4 C5 F5]e' rs [A4 C5 F5]s' rq [G#4 B4 E5]e' rs [G#4 B4 E5]s' rq | !ff [A4 C5 E5 G5]q' rh. "
     "|"},

    // The lead's answers in A, and its tune in B.
    {"answerA", "E5q. D5e C5 A4 C5q | D5e E5 F#5 A5 E5h |"},
    {"answerF", "A5q. G5e F5 E5 C5q | B4e D5 E5 G#5 B5h |"},
    {"leadA", "(rw)2 | @answerA (rw)2 | @answerF"},
    {"tuneB",
     "C5q. E5e A5q G5q | B4q. D5e G5q E5q | G5e A5 B5q A5e G5 E5q | C6h B5q A5q |"
     "A5q. G5e F5q D5q | B5q. A5e G5q F5q | E5e G5 B5 C6 E6q D6q | B5q G#5 E5 D5 |"},

    // Guitar: a muted chord on every off-beat sixteenth.
    {"chopAm", "(re [G3 C4 E4]s' rs)4"},
    {"chopD", "(re [F#3 C4 E4]s' rs)4"},
    {"chopF", "(re [A3 C4 E4]s' rs)4"},
    {"chopE", "(re [G#3 D4 E4]s' rs)4"},
    {"chopsA", "(@chopAm | @chopD |)3 @chopF | @chopE |"},

    // Electric piano comping through B.
    {"compB",
     "[A3 C4 E4]q. [A3 C4 E4]e' rq [A3 C4 E4]q | [B3 D4 E4]q. [B3 D4 E4]e' rq [B3 D4 E4]q |"
     "[G3 B3 D4]q. [G3 B3 D4]e' rq [G3 B3 D4]q | [G3 C4 E4]q. [G3 C4 E4]e' rq [G3 C4 E4]q |"
     "[F3 A3 C4]q. [F3 A3 C4]e' rq [F3 A3 C4]q | [F3 B3 D4]q. [F3 B3 D4]e' rq [F3 B3 D4]q |"
     "[G3 B3 E4]q. [G3 B3 E4]e' rq [G3 B3 E4]q | [G#3 D4 E4]q. [G#3 D4 E4]e' rq [G#3 D4 E4]q |"},

    // Bass: the riff on A (moved up a fourth for D9), and a root-and-octave bar for the rest.
    {"lick", "A1e. A2s rs A1s A2s rs C3e D3s E3s rs G2s A2e"},
    {"root", "A1e. A1s rs A1s A2e rs A1s rs A1s A2e rs A1s"},
    {"bassA", "(^0 @lick | ^5 @lick |)3 ^8 @root | ^7 @root |"},
    {"bassB",
     "^8 @root | ^10 @root | ^7 @root | ^0 @root | ^5 @root | ^10 @root | ^3 @root | ^7 @root |"},
    {"bassBridge", "@lick | @lick | ^5 @lick | ^7 @root |"},

    // The stalls and the kit, a bar each on a sixteenth-note grid.
    {"kick", "s x--x--x---x-----"},
    {"snare", "s ----X--o-o--X--o"},
    {"fill", "s ----X--o-oXXxXXX"},
    {"hat", "s xoXoxoXoxoXoxoXo"},
    {"shake", "s oxoxoxoxoxoxoxox"},
    {"bell", "s X---x-x-X---x-x-"},
    {"clave", "s x--x--x---x-x---"},
    {"conga", "s =D4 x- =A3 xx-- =D4 xx-- =A3 xx-- =D4 x-"},
    {"roll", "s !p xxxx !mp xxxx !mf xxxx !f XXXX"},
};

inline constexpr Part kMarketParts[] = {
    {Instrument::lead, 0.5f, 0.25f, "(rw)4 | !mf @leadA @tuneB | (rw)4 | !f @leadA | (rw)2 |"},
    {Instrument::brass, 0.4f, 0.25f,
     "(rw)4 | !f @riff (rw)2 | @riff (rw)2 | (rw)8 | @swells | !ff @riff (rw)2 | @riff (rw)2 | "
     "@stops"},
    // The riff an octave lower the second time: the whole section in unison.
    {Instrument::brass, 0.3f, 0.2f, "(rw)24 | !f ^-12 @riff (rw)2 | @riff (rw)2 | @stops"},
    {Instrument::pluck, 0.3f, 0.15f,
     "(rw)3 | !mf @chopD | @chopsA (rw)8 | (rw)4 | !f @chopsA (rw)2 |"},
    {Instrument::epiano, 0.3f, 0.2f, "(rw)12 | !mf @compB | (rw)4 | (rw)8 | (rw)2 |"},
    {Instrument::funkBass, 0.5f, 0.05f,
     "(rw)2 | !mf @lick | ^5 @lick | ^0 !f @bassA !mf @bassB | !mp @bassBridge | !f @bassA |"
     "^0 F2e' rs F2s' rq E2e' rs E2s' rq | A1q' rh. |"},
    {Instrument::kick, 0.45f, 0.0f,
     "(rw)2 | !mf (@kick)2 | !f (@kick)16 | !mp (@kick)3 | s !f XXXX XXXX XXXX XXXX |"
     "!ff (@kick)8 | s X--X----X--X---- | Xq rh. |"},
    {Instrument::snare, 0.4f, 0.15f,
     "(rw)3 | !mf @fill | !f (@snare)7 @fill | (@snare)7 @fill | (rw)3 | @roll | !ff (@snare)7 "
     "@fill |"
     "s X--X----X--X---- | Xq rh. |"},
    {Instrument::hat, 0.32f, 0.0f,
     "(rw)3 | !mf (@hat)17 | !mp (@hat)4 | !f (@hat)8 | (@hat)1 | rw |"},
    {Instrument::shaker, 0.3f, 0.0f, "!mp (@shake)32 | (@shake)1 | rw |"},
    {Instrument::cowbell, 0.22f, 0.1f,
     "=C#5 !mf (@bell)4 | (@bell)8 | (rw)8 | (@bell)4 | !f (@bell)8 | @bell | rw |"},
    {Instrument::woodblock, 0.25f, 0.1f, "=B5 (rw)1 | !mf (@clave)23 | (@clave)9 | rw |"},
    {Instrument::conga, 0.35f, 0.1f, "(rw)1 | !mf (@conga)23 | !f (@conga)9 | rw |"},
    {Instrument::clap, 0.35f, 0.15f, "(rw)20 | !mf (q -x-x)3 | !f s ----x---x-x-XXXX | (rw)10 |"},
    {Instrument::crash, 0.3f, 0.3f,
     "(rw)4 | !f Xw | (rw)7 | Xw | (rw)7 | (rw)4 | Xw | (rw)7 | rw | Xw |"},
};

inline constexpr Score kMarketTrack{.bpm = 108,
                                    .tailSeconds = 2.4,
                                    .room = 1.3,
                                    .gain = 0.55f,
                                    .parts = kMarketParts,
                                    .phrases = kMarketPhrases};

}  // namespace orv::score
