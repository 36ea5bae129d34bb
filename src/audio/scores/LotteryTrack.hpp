#pragma once
// "Lucky Number Swing", the lottery track: D minor with a chorus in F major, 120 beats a minute,
// swung eighths. Vibraphone, a walking bass, brass punches and a ride cymbal: a small casino
// band waiting for the draw. The notation is described in audio/Score.hpp.
//
// Form (bars):  intro 4 | A 8 | B 8 | A' 8 | bridge (the draw) 4 | B' 8 | ending 2  = 42 bars, 84 s
// Chords:  intro/A  Dm DmM7 Dm7 Dm6 | Gm A7 Dm A7      (the line D C# C B under a held minor)
//          B        F  Dm   Gm7 C7  | F  D7 Gm7 C7 | F
//          bridge   Bb A7 Bb A7
//          ending   Gm7 C7 | F

#include "audio/Score.hpp"

namespace orv::score {

inline constexpr Phrase kLotteryPhrases[] = {
    // The vibraphone's tune.
    {"tuneA6",
     "rq A4e D5 F5q E5e D5 | C#5h. rq | rq A4e D5 F5q G5e F5 | E5q D5e B4 D5h |"
     "rq Bb4e D5 G5q. F5e | E5e F5 E5 C#5 A4h |"},
    {"tuneA", "@tuneA6 rq A4e D5 F5 A5 G5 F5 | E5q. C#5e A4h |"},
    {"tuneA2", "@tuneA6 rq D5e F5 A5 D6 C6 A5 | G5e F5 E5 C#5 E5q rq |"},
    {"tuneB7",
     "C5e F5 A5 C6q A5e F5q | D5e F5 A5 D6q C6e A5q | Bb5q. A5e G5q F5q | E5e G5 Bb5 C6 Bb5h |"
     "C6q A5e F5 C6q A5q | D6q. C6e A5q F#5q | G5e A5 Bb5 D6 C6 Bb5 G5 E5 |"},
    {"tuneB", "@tuneB7 F5h. rq |"},
    {"tuneB2", "@tuneB7 F5q. C6e A5q F5q |"},
    {"tuneDraw", "D5w | C#5w | D5h F5h | E5h. rq |"},
    {"tuneEnd", "G5e A5 Bb5 D6 C6 Bb5 G5 E5 | [F5 A5 C6 F6]w |"},
    {"intro", "(D4e A4 D5 A4)2 | (C#4e A4 D5 A4)2 | (C4e A4 D5 A4)2 | (B3e A4 D5 A4)2 |"},

    // The pad holds the minor chord while its line falls, then the chorus's changes.
    {"padLine", "[D3 F3 A3]w | [C#3 F3 A3]w | [C3 F3 A3]w | [B2 F3 A3]w |"},
    {"padA6", "@padLine [Bb2 D3 G3]w | [A2 C#3 G3]w |"},
    {"padA", "@padA6 [D3 F3 A3]w | [A2 C#3 E3 G3]w |"},
    {"padB7",
     "[F3 A3 C4]w | [F3 A3 D4]w | [F3 Bb3 D4]w | [E3 G3 Bb3 C4]w |"
     "[F3 A3 C4]w | [F#3 A3 C4 D4]w | [F3 Bb3 D4]h [E3 Bb3 C4]h |"},
    {"padB", "@padB7 [F3 A3 C4]w |"},
    {"padDraw", "[F3 Bb3 D4]w | [E3 G3 C#4]w | [F3 Bb3 D4]w | [E3 G3 C#4]w |"},

    // The electric piano's Charleston: on one and on the and of two.
    {"compB7",
     "[A3 C4 F4]q. [A3 C4 F4]e' rh | [F3 A3 D4]q. [F3 A3 D4]e' rh |"
     "[F3 Bb3 D4]q. [F3 Bb3 D4]e' rh | [E3 Bb3 C4]q. [E3 Bb3 C4]e' rh |"
     "[A3 C4 F4]q. [A3 C4 F4]e' rh | [F#3 C4 D4]q. [F#3 C4 D4]e' rh |"
     "[F3 Bb3 D4]q. [E3 Bb3 C4]e' rh |"},
    {"compB", "@compB7 [A3 C4 F4]q. [A3 C4 F4]e' rh |"},

    // Brass: punches on the chorus's off-beats, swells for the draw.
    {"hitsB7",
     "re [C5 F5 A5]e' rh. | re [D5 F5 A5]e' rh. | re [D5 F5 Bb5]e' rh. | re [E5 G5 Bb5]e' rh. |"
     "re [C5 F5 A5]e' rh. | re [D5 F#5 C6]e' rh. | re [D5 F5 Bb5]e' rq re [E5 G5 Bb5]e' rq |"},
    {"hitsB", "@hitsB7 re [C5 F5 A5]e' rh. |"},
    {"swells", "!pp [F3 Bb3 D4]w | !p [E3 G3 C#4]w | !mp [F3 Bb3 D4]w | !mf [E3 G3 C#4]h. rq |"},

    // Bass: a habanera's lilt in the minor, walking in the major.
    {"hab", "D2q. A1e D2q. A1e"},
    {"bassA6", "^0 @hab | @hab | @hab | @hab | ^5 @hab | ^7 @hab |"},
    {"bassA", "@bassA6 ^0 @hab | ^7 @hab |"},
    {"walk7",
     "F2q A2 C3 C#3 | D3q A2 F2 F#2 | G2q Bb2 D3 B2 | C3q Bb2 G2 E2 |"
     "F2q A2 C3 C#3 | D3q C3 A2 F#2 | G2q Bb2 C3 E2 |"},
    {"walk", "@walk7 F2q C3 A2 A1 |"},

    // The kit, swung: the ride's ding, ding-a; the pedal hat on two and four.
    {"ride", "e x-Xxx-Xx"},
    {"pedal", "q -x-x"},
    {"back", "q -x-X"},
    {"feather", "q xoxo"},
    {"beat", "q x--x"},
    {"fill", "s ----x--x-xx-XxXX"},
    {"roll", "s !p xxxx !mp xxxx !mf xxxx !f XXXX"},
};

inline constexpr Part kLotteryParts[] = {
    {Instrument::vibes, 0.5f, 0.3f,
     "!mp @intro !mf @tuneA !f @tuneB !mf @tuneA2 !mp @tuneDraw !ff @tuneB2 @tuneEnd"},
    // Brass in unison with the tune for the last chorus: the whole band plays it.
    {Instrument::brass, 0.34f, 0.3f,
     "(rw)12 | !mf ^-12 @hitsB ^0 (rw)8 | @swells | !f ^-12 @tuneB2 ^0 G4e A4 Bb4 D5 C5 Bb4 G4 E4 |"
     "!ff [A4 C5 F5]w |"},
    {Instrument::brass, 0.26f, 0.3f, "(rw)32 | !f ^-12 @hitsB ^0 | (rw)2 |"},
    {Instrument::epiano, 0.3f, 0.25f,
     "(rw)12 | !mf @compB (rw)8 | (rw)4 | !f @compB [F3 Bb3 D4]q. [E3 Bb3 C4]e' rh |"
     "[A3 C4 F4]w |"},
    {Instrument::pad, 0.15f, 0.45f,
     "!p @padLine !mp @padA | @padB | @padA | !mf @padDraw | @padB |"
     "[F3 Bb3 D4]h [E3 Bb3 C4]h | [F3 A3 C4 F4]w |"},
    {Instrument::bass, 0.45f, 0.05f,
     "(rw)2 | !mp @hab | @hab | !mf @bassA @walk @bassA | !mf Bb1w | A1w | Bb1w | A1h A2q E2q |"
     "!f @walk G2q Bb2 C3 E2 | F2w |"},
    {Instrument::ride, 0.3f, 0.2f,
     "(rw)2 | !p (@ride)2 | !mp (@ride)8 | !mf (@ride)8 | !mp (@ride)8 | (rw)4 | !f (@ride)8 | "
     "@ride | rw |"},
    {Instrument::hat, 0.4f, 0.0f, "(rw)4 | !mp (@pedal)24 | (rw)4 | !mf (@pedal)9 | rw |"},
    {Instrument::brush, 0.6f, 0.15f, "(rw)4 | !p (@pedal)8 | (rw)8 | (@pedal)8 | (rw)14 |"},
    {Instrument::snare, 0.35f, 0.2f,
     "(rw)11 | !mp @fill | !f (@back)7 @fill | (rw)8 | (rw)3 | @roll | !ff (@back)7 @fill | @back "
     "| rw |"},
    {Instrument::kick, 0.4f, 0.0f,
     "(rw)4 | !p (@feather)8 | !mf (@beat)8 | !p (@feather)8 | (rw)3 | !f q xxxx |"
     "(@beat)8 | @beat | !f Xw |"},
    {Instrument::clap, 0.3f, 0.15f, "(rw)12 | !mf (@pedal)8 | (rw)12 | !f (@pedal)8 | (rw)2 |"},
    // The heartbeat before the draw: two low beats a bar.
    {Instrument::tom, 0.4f, 0.1f,
     "=A2 !p (e xx rh.)2 | !mp (e xx rh.)2 | (rw)24 | =D3 !p e (xxxx xxxx)2 !mp (xxxx xxxx)1 |"
     "!f s xxxx xxxx xxxx xxxx | (rw)10 |"},
    {Instrument::crash, 0.3f, 0.3f,
     "(rw)12 | !f Xw | (rw)7 | (rw)8 | (rw)4 | Xw | (rw)7 | rw | Xw |"},
    // Glints of the slot machines over the choruses.
    {Instrument::chime, 0.14f, 0.4f,
     "(rw)12 | (rh. !mf A6s C7 F7 A7 | (rw)3)2 | (rw)12 | (rh. !f A6s C7 F7 A7 | (rw)3)2 |"
     "rh. C7s E7 G7 C8 | rh. A6s C7 F7 A7 |"},
};

inline constexpr Score kLotteryTrack{.bpm = 120,
                                     .swing = 0.62,
                                     .tailSeconds = 2.8,
                                     .room = 1.7,
                                     .gain = 0.55f,
                                     .parts = kLotteryParts,
                                     .phrases = kLotteryPhrases};

}  // namespace orv::score
