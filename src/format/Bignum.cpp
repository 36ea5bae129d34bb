#include "format/Bignum.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orv {
namespace {

constexpr std::string_view kUnitWords[10] = {"",   "만", "억", "조", "경",
                                             "해", "자", "양", "구", "간"};

// 10000^g as the literal nearest each power, so an amount that is exactly such a literal
// opens its group (1e24 * 1e4 would not land on 1e28 exactly).
constexpr double kGroupPower[10] = {1, 1e4, 1e8, 1e12, 1e16, 1e20, 1e24, 1e28, 1e32, 1e36};

// The largest amount the ten unit words can write: 9999간9999구. Larger ones (10^40 and
// up, infinity) show as this.
constexpr double kLargestShown = 99999999.0 * 1e32;

// `value` to two decimals as text, then read back: a hair below a whole number becomes it.
double toTwoDecimals(double value, char (&buf)[48]) {
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return std::strtod(buf, nullptr);
}

}  // namespace

void fillBignum(GameState& gs) {
  for (std::size_t g = 0; g < gs.Bignum.size(); ++g) gs.Bignum[g] = std::string(kUnitWords[g]);
}

AmountText formatBignum(const GameState& gs, double amount) {
  AmountText out;
  if (std::isnan(amount) || amount == 0) return out.append("0"), out;  // -0 too
  char buf[48];
  if (amount < 0) {
    // Not an amount the game makes; shown with a sign rather than hidden. A value that
    // rounds to zero is plain 0.
    if (toTwoDecimals(amount, buf) == 0) return out.append("0"), out;
    out.append("-");
    amount = -amount;
  }
  if (amount < 10000) {
    // Whole amounts as bare digits; a fraction (market prices after a rise, the purse after
    // trading them) to two decimals, trailing zeros dropped. 9999.999 rounds up to 10000,
    // which is written with its unit word below.
    if (toTwoDecimals(amount, buf) < 10000) {
      std::string_view text(buf);
      while (text.ends_with('0')) text.remove_suffix(1);
      if (text.ends_with('.')) text.remove_suffix(1);
      return out.append(text), out;
    }
    amount = 10000;
  }
  if (amount > kLargestShown) amount = kLargestShown;

  int g = 1;
  while (g < 9 && amount >= kGroupPower[g + 1]) ++g;
  // The quotient lies from 10000 up to 100000000. Two decimals in text, read back, fraction
  // dropped: a quotient a hair below a whole number counts as that number, one a hair above
  // is cut to it.
  long long t = static_cast<long long>(std::floor(toTwoDecimals(amount / kGroupPower[g - 1], buf)));
  if (t >= 100000000 && g < 9) {
    // Rounded up to the next power of 10000 (9999억9999.9999만): that power opens the next
    // group, 1조0억, as the exact power itself does, rather than "10000억0만".
    ++g;
    t /= 10000;
  }
  const auto word = [&](int index) -> std::string_view { return gs.Bignum[index]; };
  out.appendWhole(t / 10000).append(word(g)).appendWhole(t % 10000).append(word(g - 1));
  return out;
}

}  // namespace orv
