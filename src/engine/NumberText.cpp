/*
 * Writes doubles as text and reads them back, with std::to_chars and std::from_chars where the
 * library has them for floating point, and with snprintf and strtod elsewhere. The writers put
 * bare characters into the caller's buffer, with no terminating zero, and return their count.
 * writeShortest settles non-finite values and zeros itself and the other two hand such values on
 * to it as needed, so shortestBySearch meets only finite, nonzero ones. readNumber checks the
 * grammar before it converts.
 */
#include "engine/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orv {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The grammar readNumber accepts, checked before any library parser sees the text.
bool plainDecimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  // One count spans both sides of the point, so "5." and ".5" pass, while "-" and "." fail.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

#if !defined(__cpp_lib_to_chars)
// Where the library lacks floating-point to_chars (Emscripten's libc++): find the fewest
// significant digits that read back exactly, then lay them out as to_chars would.
int shortestBySearch(double value, char* out, bool fixedOnly) {
  char sci[40];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(sci, sizeof sci, "%.*e", precision - 1, value);
    // Seventeen significant digits identify any double, so sci ends up holding an exact text; 0.1
    // already stops at one digit, "1e-01".
    if (std::strtod(sci, nullptr) == value) break;
  }
  // sci is "[-]d[.ddd]e[+-]XX": split it into digits and a decimal exponent.
  std::string digits;
  bool negative = false;
  const char* p = sci;
  if (*p == '-') negative = true, ++p;
  for (; *p && *p != 'e'; ++p) {
    if (isDigit(*p)) digits.push_back(*p);
  }
  // p stands on the 'e' here, so atoi reads the signed exponent: 0.00015 is "1.5e-04", giving
  // digits "15" and exponent -4.
  const int exponent = std::atoi(p + 1);  // value = d.ddd x 10^exponent
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());

  std::string fixed;
  if (exponent >= n - 1) {
    // 1500 has digits "15" and exponent 3, so two zeros follow.
    fixed = digits + std::string(exponent - (n - 1), '0');
  } else if (exponent >= 0) {
    fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  } else {
    // 0.00015 has exponent -4, so three zeros stand between the point and "15".
    fixed = "0." + std::string(-exponent - 1, '0') + digits;
  }
  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  char expText[8];
  std::snprintf(expText, sizeof expText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += expText;

  // A tie goes to fixed: 10000 and 1e+04 both take five characters and 10000 is kept, while 100000
  // loses to 1e+05.
  std::string best = fixedOnly || fixed.size() <= scientific.size() ? fixed : scientific;
  if (negative) best.insert(best.begin(), '-');
  std::memcpy(out, best.data(), best.size());
  return static_cast<int>(best.size());
}
#endif

}  // namespace

int writeShortest(double value, char* out) {
  if (!std::isfinite(value)) {
    const char* text = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    const int n = static_cast<int>(std::strlen(text));
    std::memcpy(out, text, n);
    return n;
  }
  if (value == 0) {  // both zeros, so -0 keeps its sign as to_chars writes it
    if (std::signbit(value)) return std::memcpy(out, "-0", 2), 2;
    return out[0] = '0', 1;
  }
#if defined(__cpp_lib_to_chars)
  const auto result = std::to_chars(out, out + kNumberTextMax, value);
  return static_cast<int>(result.ptr - out);
#else
  return shortestBySearch(value, out, false);
#endif
}

int writePlain(double value, char* out) {
  const double magnitude = std::fabs(value);
  // NaN and infinity fail the range test too and leave here. Inside the range a fixed text has at
  // most 21 digits before the point, so it fits kNumberTextMax.
  if (!(value == 0 || (magnitude >= 1e-6 && magnitude < 1e21))) return writeShortest(value, out);
  if (value == 0) return writeShortest(value, out);
#if defined(__cpp_lib_to_chars)
  const auto result = std::to_chars(out, out + kNumberTextMax, value, std::chars_format::fixed);
  return static_cast<int>(result.ptr - out);
#else
  return shortestBySearch(value, out, true);
#endif
}

int writePlainWhole(double value, char* out, int room) {
  if (!std::isfinite(value)) return writeShortest(value, out);
  char buf[kWholeDigitsMax + 8];  // a sign, and a margin
  // Truncating first keeps %.0f from rounding: 2.7 gives 2, not 3.
  const int n = std::snprintf(buf, sizeof buf, "%.0f", std::trunc(value));
  const int kept = n < room ? n : room;
  std::memcpy(out, buf, static_cast<std::size_t>(kept));
  return kept;
}

std::optional<double> readNumber(std::string_view text) {
  if (text.size() > 400 || !plainDecimal(text)) return std::nullopt;
  double value = 0;
#if defined(__cpp_lib_to_chars)
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
#else
  const std::string copy(text);  // strtod needs a terminated string
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
#endif
  // strtod turns "1e400" into infinity, which is refused here; from_chars has already reported it
  // as out of range.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace orv
