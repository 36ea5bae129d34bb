#pragma once
// A line holding an amount of 10^40 won or more can be wider than its place ("소지금:9999무량
// 대수9999불가사의원" is half as wide again as "소지금:9999억9999만원"): it is drawn in a
// smaller bold size instead of running under the buttons beside it. Lines of smaller amounts
// always fit, and keep their usual size.

#include <string_view>

namespace orv {

// The line's width in layout pixels at `sizePx`, by NanumGothic's advances (every Hangul
// syllable the same width, every digit the same width).
double estimatedTextWidth(std::string_view utf8, int sizePx);

// The font slot for `line`, which shows `amount`: `usualSlot` below 10^40, else the first of
// `usualSlot` and the smaller bold slots (30, 28, 22 px) in which it stays within `maxWidth`
// layout pixels, and the smallest when none does.
int slotForAmountLine(std::string_view line, double amount, int usualSlot, double maxWidth);

}  // namespace orv
