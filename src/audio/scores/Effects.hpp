#pragma once
// The sound effects. The coin sounds play many at a time (a jackpot sounds twenty in one
// step, fast tapping several a second), so they are short, start at once and stay soft at the
// top. The notation is described in audio/Score.hpp.

#include "audio/Score.hpp"

namespace orv::score {

using I = Instrument;

// A tap at the lower collection levels: one small bright coin.
inline constexpr Part kCoinParts[] = {
    {I::chime, 0.55f, 0.15f, "E6z B6s."}, {I::chime, 0.2f, 0.0f, "rz E7s."},  // the glint on top
};
inline constexpr Score kCoin{
    .bpm = 240, .tailSeconds = 0.13, .room = 0.5, .gain = 0.5f, .parts = kCoinParts};

// Middle levels and the thief's arrival: a handful of coins, heavier, falling together.
inline constexpr Part kCoin2Parts[] = {
    {I::chime, 0.42f, 0.15f, "!f G6z !mf D7 !f A6 !mp E7 !mf B6 !p F#7"},
    {I::chime, 0.3f, 0.1f, "rz C6z rz G6 rz D6"},  // the lower coins land between
    {I::conga, 0.25f, 0.0f, "!p C4z"},             // the weight of the pile
};
inline constexpr Score kCoin2{
    .bpm = 240, .tailSeconds = 0.18, .room = 0.5, .gain = 0.45f, .parts = kCoin2Parts};

// Higher levels: one crisp banknote, slid out and snapped.
inline constexpr Part kBillParts[] = {
    {I::paper, 0.6f, 0.1f, "C7e."},
    {I::snap, 0.5f, 0.1f, "=C8 re x"},
};
inline constexpr Score kBill{
    .bpm = 240, .tailSeconds = 0.12, .room = 0.5, .gain = 0.6f, .parts = kBillParts};

// The top levels: a riffle through a wad of notes and a chime of wealth.
inline constexpr Part kBillsParts[] = {
    {I::paper, 0.35f, 0.1f, "G6e+s"},
    {I::snap, 0.4f, 0.1f, "z =A7 x =C8 o =G7 x =B7 o =A7 x"},
    {I::bell, 0.3f, 0.3f, "rs. G6z B6 D7 G7s"},
    {I::chime, 0.18f, 0.2f, "rs. rz rz rz D8s"},
};
inline constexpr Score kBills{
    .bpm = 240, .tailSeconds = 0.13, .room = 0.6, .gain = 0.7f, .parts = kBillsParts};

// A button or a page: a light wooden click with a flick of paper.
inline constexpr Part kMenuParts[] = {
    {I::woodblock, 0.5f, 0.05f, "G5z"},
    {I::snap, 0.18f, 0.0f, "=E7 z o"},
    {I::paper, 0.12f, 0.0f, "D7z"},
};
inline constexpr Score kMenu{
    .bpm = 240, .tailSeconds = 0.08, .room = 0.4, .gain = 0.9f, .parts = kMenuParts};

// A purchase: the drawer, the coins in it, and the register's bell.
inline constexpr Part kBuyParts[] = {
    {I::tom, 0.35f, 0.05f, "!mp G2s"},
    {I::chime, 0.3f, 0.15f, "rz !mp C7z !p G6 !mp E7"},
    {I::bell, 0.45f, 0.35f, "re [A6 E7]q"},
    {I::bell, 0.15f, 0.3f, "re A5q"},  // body under the ding
};
inline constexpr Score kBuy{
    .bpm = 240, .tailSeconds = 0.65, .room = 0.9, .gain = 1.0f, .parts = kBuyParts};

// A blank ticket: a small sigh down to minor.
inline constexpr Part kLotto0Parts[] = {
    {I::lead, 0.45f, 0.3f, "!mp B4e A4 F4 !p E4q."},
    {I::epiano, 0.35f, 0.3f, "rq. !p [A3 C4]q."},
    {I::bass, 0.35f, 0.1f, "rq. !p A2q."},
};
inline constexpr Score kLotto0{
    .bpm = 150, .tailSeconds = 0.45, .room = 1.0, .gain = 1.0f, .parts = kLotto0Parts};

// A modest win: a happy rising arpeggio with a sparkle.
inline constexpr Part kLotto1Parts[] = {
    {I::marimba, 0.55f, 0.2f, "!f C5s E5 G5 C6 E6q"},
    {I::bell, 0.3f, 0.35f, "rq [C6 G6]q"},
    {I::chime, 0.15f, 0.3f, "rq. rs G7s E7"},
    {I::shaker, 0.25f, 0.0f, "s xoxo X"},
};
inline constexpr Score kLotto1{
    .bpm = 160, .tailSeconds = 0.55, .room = 1.1, .gain = 0.75f, .parts = kLotto1Parts};

// A big win: the brass fanfare, drums and a shower of bells.
inline constexpr Part kLotto2Parts[] = {
    {I::brass, 0.5f, 0.3f,
     "!f [G4 C5 E5]t [G4 C5 E5] [G4 C5 E5] !ff [C5 E5 G5]q. [B4 D5 G5]e [C5 E5 G5 C6]h"},
    {I::bass, 0.4f, 0.1f, "!f G2t G2 G2 C3q. G2e C2h"},
    {I::snare, 0.35f, 0.2f, "!mp z xxxxxxxx !f Xq. Xe Xh"},
    {I::kick, 0.5f, 0.0f, "rq !f xq. xe xh"},
    {I::crash, 0.35f, 0.3f, "rq !f xq. re xh"},
    {I::bell, 0.22f, 0.4f, "rq rq. re !mf s C6 E6 G6 C7 E7 G7 C8"},
    {I::tom, 0.3f, 0.1f, "rq =C3 !f xq. =G2 xe =C3 xh"},
};
inline constexpr Score kLotto2{
    .bpm = 132, .tailSeconds = 1.2, .room = 1.4, .gain = 0.7f, .parts = kLotto2Parts};

}  // namespace orv::score
