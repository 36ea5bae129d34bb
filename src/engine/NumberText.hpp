#pragma once
// Numbers as text, exactly: the save file and the headless runner write every double in
// the shortest text that reads back to the same double, and read only plain decimal text.

#include <optional>
#include <string_view>

namespace orv {

// Room for any double written by writeShortest or writePlain.
inline constexpr int kNumberTextMax = 48;

// Writes `value` in the shortest form that reads back to exactly the same double, in the
// style of std::to_chars: fixed or scientific, whichever is shorter ("8", "0.1",
// "13750.000000000002", "1e+16"). Returns the number of characters written to `out`.
int writeShortest(double value, char* out);

// Like writeShortest, but ordinary amounts (0, and magnitudes from 1e-6 up to 1e21) are
// written without an exponent: "5000000", not "5e+06". For texts people may read, such as
// the save file.
int writePlain(double value, char* out);

// The digits of the largest double, 1.8 x 10^308, written whole.
inline constexpr int kWholeDigitsMax = 309;

// A whole amount of any size as digits without an exponent, cut to `room` characters (at
// least kNumberTextMax): "1000000000000000000000" for 1e21.
int writePlainWhole(double value, char* out, int room = kNumberTextMax);

// Reads decimal text: an optional '-', digits with an optional fraction, an optional
// exponent. Nothing else is accepted (no spaces, no '+', no hex, no inf or nan), and the
// result must be finite.
std::optional<double> readNumber(std::string_view text);

}  // namespace orv
