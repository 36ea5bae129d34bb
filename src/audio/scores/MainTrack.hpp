#pragma once
// "Coin Garden", the main track: C major, 128 beats a minute, a bouncy marimba tune over a
// plucked ostinato. The notation is described in audio/Score.hpp.
//
// Form (bars):   intro 4 | A 8 | A' 8 | B 8 | bridge 4 | A 8 | ending 3   = 43 bars, 80.6 s
// Chords:  intro  C  G  Am F
//          A      C  G  Am F  C  F  Dm7 G7 | C       (A' has F G in bar 7)
//          B      F  G  Em Am Dm Em F       | G7
//          bridge Am F  Dm G
//          ending F  G7 C

#include "audio/Score.hpp"

namespace orv::score {

inline constexpr Phrase kMainPhrases[] = {
    // The tune, on marimba. The bells play its first four bars as the intro.
    {"head",
     "E5e G5 C6q G5e E5 G5q | D5e G5 B5q. A5e G5q | C5e E5 A5q G5e E5 C5q | F5e E5 F5 A5 G5h |"},
    {"tune6", "@head E5e G5 C6q D6e C6 G5q | A5e G5 F5q A5e C6 A5q |"},
    {"tuneA", "@tune6 F5e E5 D5q G5e A5 B5q | C6q G5e E5 C5h |"},
    {"tuneA2", "@tune6 A5e C6 F6q D6e B5 G5q | C6q. G5e E5 G5 C6q |"},
    {"arps",
     "A4e C5 E5 A5 E5 C5 A4 C5 | F4e A4 C5 F5 C5 A4 F4 A4 |"
     "D4e F4 A4 D5 A4 F4 D4 F4 | G4e B4 D5 G5 F5 D5 B4 G4 |"},
    {"tuneEnd", "A5e G5 F5q A5e C6 A5q | B5e A5 G5q D6q. B5e | !ff [E5 G5 C6]w |"},

    // The B tune and the bridge's long notes, on the square lead.
    {"songB",
     "A5q. G5e F5q A5q | B5q. A5e G5q D5q | E5e G5 B5q A5e G5 E5q | A5h C6q B5q |"
     "A5q. G5e F5q D5q | G5q. F5e E5q B4q | C5e D5 F5 A5 C6q A5q | B5e C6 D6 B5 G5q rq |"},
    {"songBridge", "E5h. C5q | A4h. C5q | D5h F5h | G5h. rq |"},

    // The bells' long answer to the tune.
    {"answer6", "E6h G6h | D6h B5h | C6h E6h | C6h A5h | E6h G6h | F6h C6h |"},

    // The plucked ostinato, a bar a chord.
    {"oC", "(C4e G4 E4 G4)2"},
    {"oG", "(B3e G4 D4 G4)2"},
    {"oAm", "(C4e A4 E4 A4)2"},
    {"oF", "(C4e A4 F4 A4)2"},
    {"oDm", "(D4e A4 F4 A4)2"},
    {"oEm", "(B3e G4 E4 G4)2"},
    {"oG7", "(B3e G4 F4 G4)2"},
    {"oDmG", "D4e A4 F4 A4 B3 G4 D4 G4"},
    {"oFG", "C4e A4 F4 A4 B3 G4 D4 G4"},
    {"oHead", "@oC | @oG | @oAm | @oF |"},
    {"oA", "@oHead @oC | @oF | @oDmG | @oC |"},
    {"oA2", "@oHead @oC | @oF | @oFG | @oC |"},
    {"oB", "@oF | @oG | @oEm | @oAm | @oDm | @oEm | @oF | @oG7 |"},

    // Electric piano on the off-beats of B and the ending.
    {"eF", "(re [A3 C4 F4]e')4"},
    {"eG", "(re [B3 D4 G4]e')4"},
    {"eEm", "(re [B3 E4 G4]e')4"},
    {"eAm", "(re [A3 C4 E4]e')4"},
    {"eDm", "(re [A3 D4 F4]e')4"},
    {"eG7", "(re [B3 D4 F4 G4]e')4"},
    {"eB", "@eF | @eG | @eEm | @eAm | @eDm | @eEm | @eF | @eG7 |"},

    // The pad's chords.
    {"padHead", "[E3 G3 C4]w | [D3 G3 B3]w | [E3 A3 C4]w | [F3 A3 C4]w |"},
    {"padA", "@padHead [E3 G3 C4]w | [F3 A3 C4]w | [F3 A3 D4]h [F3 G3 B3]h | [E3 G3 C4]w |"},
    {"padA2", "@padHead [E3 G3 C4]w | [F3 A3 C4]w | [F3 A3 C4]h [D3 G3 B3]h | [E3 G3 C4]w |"},
    {"padB",
     "[F3 A3 C4]w | [D3 G3 B3]w | [E3 G3 B3]w | [E3 A3 C4]w |"
     "[F3 A3 D4]w | [E3 G3 B3]w | [F3 A3 C4]w | [F3 G3 B3 D4]w |"},
    {"padBridge", "[E3 A3 C4]w | [F3 A3 C4]w | [F3 A3 D4]w | [D3 G3 B3]w |"},
    {"padEnd", "[F3 A3 C4]w | [F3 G3 B3 D4]w | [E3 G3 C4 E4]w |"},

    // The bass: one bouncing bar, written on C and moved to each chord's root.
    {"bar", "C3q C3e' G2e C3q G2e' C3e'"},
    {"half", "C3q G2e' C3e'"},
    {"bassA",
     "^0 @bar | ^-5 @bar | ^-3 @bar | ^-7 @bar | ^0 @bar | ^-7 @bar | ^2 @half ^-5 @half | ^0 @bar "
     "|"},
    {"bassA2",
     "^0 @bar | ^-5 @bar | ^-3 @bar | ^-7 @bar | ^0 @bar | ^-7 @bar | ^-7 @half ^-5 @half | ^0 "
     "@bar |"},
    {"bassB",
     "^-7 @bar | ^-5 @bar | ^4 @bar | ^-3 @bar | ^2 @bar | ^4 @bar | ^-7 @bar | ^-5 @bar |"},

    // Drums, a bar each, on a sixteenth-note grid.
    {"kick", "s x-----x-x-----x-"},
    {"kick4", "s x---x---x---x---"},
    {"clap", "s ----x-------x---"},
    {"clapFill", "s ----x-----x-xxXX"},
    {"hat", "s o-x-o-x-o-x-o-x-"},
    {"open", "s --x---x---x---x-"},
    {"shake", "s -o-x-o-x-o-x-o-x"},
    {"roll", "s !p xxxx !mp xxxx !mf xxxx !f XXXX"},
};

inline constexpr Part kMainParts[] = {
    // The tune.
    {Instrument::marimba, 0.42f, 0.22f,
     "(rw)4 | !mf @tuneA @tuneA2 (rw)8 | !pp @arps | !f @tuneA @tuneEnd"},
    // The B tune, an octave under the marimba's register.
    {Instrument::lead, 0.6f, 0.3f,
     "(rw)20 | !mf ^-12 @songB ^0 | !p @songBridge | (rw)8 | (rw)3 |"},
    // Bells: the intro's tune, then an answer in A' and the last A.
    {Instrument::bell, 0.2f, 0.45f,
     "!mp @head | (rw)8 | !mf @answer6 C6h B5h | C6w | (rw)8 | (rw)4 |"
     "!f @answer6 D6h B5h | C6w | C6h A5h | B5h D6h | [C6 E6 G6]w |"},
    {Instrument::pluck, 0.4f, 0.2f,
     "!mp @oHead !mf @oA @oA2 @oB | (rw)4 | @oA @oF | @oG7 | [C4 E4 G4 C5]w |"},
    {Instrument::epiano, 0.26f, 0.2f,
     "(rw)20 | !mf @eB | (rw)4 | (rw)8 | @eF | @eG7 | !f [C4 E4 G4]w |"},
    {Instrument::pad, 0.16f, 0.4f,
     "!p @padHead !mp @padA @padA2 @padB | @padBridge | @padA !mf @padEnd"},
    {Instrument::bass, 0.4f, 0.05f,
     "(rw)2 | !mf ^-3 @bar | ^-7 @bar | @bassA @bassA2 @bassB |"
     "^0 !mp A2h. A2q | F2h. F2q | D2h. D2q | G2h G2e A2 B2 D3 | !f @bassA |"
     "^-7 @bar | ^-5 @half ^0 G2e A2 B2 D3 | C2w |"},
    {Instrument::kick, 0.45f, 0.0f,
     "(rw)2 | !mp @kick4 @kick4 !mf (@kick)24 | (rw)3 | @kick4 | !f (@kick)10 | Xw |"},
    {Instrument::clap, 0.45f, 0.15f,
     "(rw)3 | !mp s ------------xxXX | !mf (@clap)7 @clapFill (@clap)7 @clapFill"
     "(@clap)7 @clapFill (rw)3 | @roll | !f (@clap)7 @clapFill @clap @clapFill | rw |"},
    {Instrument::hat, 0.3f, 0.0f, "(rw)4 | !mf (@hat)16 | (rw)8 | (rw)4 | !f (@hat)10 | rw |"},
    {Instrument::openHat, 0.2f, 0.1f, "(rw)20 | !mf (@open)8 | (rw)4 | (rw)8 | (rw)3 |"},
    {Instrument::shaker, 0.3f, 0.0f, "!mp (@shake)4 | (rw)24 | !mf (@shake)4 | (rw)11 |"},
    {Instrument::crash, 0.3f, 0.3f,
     "(rw)4 | !f xw | (rw)15 | xw | (rw)7 | (rw)4 | xw | (rw)7 | (rw)2 | Xw |"},
};

inline constexpr Score kMainTrack{.bpm = 128,
                                  .tailSeconds = 2.6,
                                  .room = 1.6,
                                  .gain = 0.55f,
                                  .parts = kMainParts,
                                  .phrases = kMainPhrases};

}  // namespace orv::score
